/*
 * Drives a statement_session through loads, edits, undo, redo and saves, and checks what it then
 * holds and reports. The usual path is to write a file in a temporary folder, load it, edit by
 * line index, compare the returned statement_change with the lines, tree text and undo state, then
 * walk back and forth over the undo stack. Expected texts rest on a fixed date and regional format
 * set up by the fixture. Two parameterised suites share one case type: the first checks that an
 * edit of several lines is a single step, the second that a save stops counting once its edits
 * have been replaced.
 */
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "analysis/categorise_rules.h"
#include "analysis/learned_suggestions.h"
#include "analysis/line_search.h"
#include "analysis/statement_session.h"
#include "analysis_support.h"
#include "platform/errors.h"
#include "platform/locations.h"
#include "statement/categorised_file.h"
#include "statement/qif_statement.h"
#include "statement/standard_statement.h"

namespace lumvex::testing {
namespace {

// The order of the members matters. The session is built from references to the two charts and the
// advice recorder, so they must be declared before it; it is then built last and destroyed first.
// The folder, the regional format and the date are likewise in place before the session exists.
class statement_session_test : public ::testing::Test {
protected:
    // The statement "may.csv" in the test's folder, holding the lines, loaded through the session
    // from its categorised file.
    void load(const std::vector<line_entry>& entries) {
        // The file is written afresh on each call, so a test can load a second time and start from
        // the same lines even after a save has overwritten may.csv.tvln. The check on the message
        // is an EXPECT, so a failed load is reported but the test goes on.
        std::vector<statement_line> lines;
        for (const line_entry& e : entries) lines.push_back(make_line(e));
        write_file(dir.file("may.csv.tvln"), encode_categorised(lines));
        EXPECT_EQ(session.load(statement_kind::categorised, dir.file("may.csv.tvln")),
                  "Binary statement has been loaded");
    }
    // Dereferences what the session holds, so a statement must have been loaded. It is asked for
    // anew on each call, which keeps tests from holding a reference across a load or a clear.
    bank_statement& statement() { return *session.statement(); }
    // The names are copied into strings, so a list taken before an edit can still be compared
    // after the lines have changed.
    std::vector<std::string> categories() {
        std::vector<std::string> out;
        for (const statement_line& line : statement().lines()) out.emplace_back(line.line_category().name());
        return out;
    }
    std::vector<std::string> descriptions() {
        std::vector<std::string> out;
        for (const statement_line& line : statement().lines()) out.emplace_back(line.description());
        return out;
    }

    temp_dir dir;
    // Tree texts such as "2007/02/11" and "-150.50" depend on this separator and date pattern, so
    // the expected strings hold whatever the regional settings of the machine are.
    regional_guard regional{'.', "yyyy/MM/dd"};
    // Day 11, month 2, year 2007. Names built from today's date join the numbers without padding:
    // a cleared statement becomes "custom_1122007" (11, 2, 2007) and the advice file
    // "2007211_advice.txt" (2007, 2, 11). Changing this date breaks both expectations.
    today_guard today{encode_date(2007, 2, 11)};
    recording_chart budget;
    recording_chart projection;
    recording_text advice;
    statement_session session{budget, projection, advice};
};

const std::vector<line_entry> three_lines = {{2007, 2, 11, -150.5, "undefined", "woolworths"},
                                             {2007, 2, 11, -20, "Food", "pnp"},
                                             {2007, 2, 12, 1000, "undefined", "salary"}};

TEST_F(statement_session_test, undo_of_categorise_restores_the_old_category_and_the_tree_order) {
    load(three_lines);
    const std::vector<std::string> tree_before = session.tree_text();
    const statement_change change = session.set_category(0, "Food & Drink");
    // The name is filtered on its way in: the ampersand goes and the spaces on both sides of it
    // stay, hence the two spaces in "Food  Drink".
    EXPECT_EQ(statement().line_at(0).line_category().name(), "Food  Drink");
    EXPECT_EQ(change.lines, std::vector<int>{0});
    // The change names both the category given and the one taken away, since totals move in both.
    // They come sorted by character code, which puts capitals before small letters: "Food  Drink"
    // before "undefined".
    EXPECT_EQ(change.categories, (std::vector<std::string>{"Food  Drink", "undefined"}));
    EXPECT_EQ(change.selected, 0);
    EXPECT_NE(session.tree_text(), tree_before);
    EXPECT_EQ(session.undo_text(), "Categorise");

    const statement_change undone = session.undo();
    EXPECT_EQ(statement().line_at(0).line_category().name(), "undefined");
    // Comparing the whole tree text, and not just the category, catches a line that gets its old
    // category back but lands in another place among its neighbours.
    EXPECT_EQ(session.tree_text(), tree_before);
    EXPECT_EQ(undone.selected, 0);
    EXPECT_FALSE(session.can_undo());
    EXPECT_EQ(session.redo_text(), "Categorise");

    session.redo();
    EXPECT_EQ(statement().line_at(0).line_category().name(), "Food  Drink");
}

// Runs each kind of edit through the same cycle: load, edit, undo, redo. The encoded lines serve
// as a snapshot, so a field that is written to the file but not restored by undo shows up without
// a check of its own.
TEST_F(statement_session_test, every_edit_is_undone_and_redone) {
    struct edit_case {
        std::string text;
        std::function<void(statement_session&)> edit;
    };
    statement_line added = make_line({2007, 2, 13, -5, "Transport", "taxi"});
    statement_line edited = make_line({2007, 2, 14, -7, "Rent", "landlord", "march"});
    // The add and edit cases capture added and edited by reference, so those two lines must
    // outlive this list. The text of each case is also the undo text the session is expected to
    // show.
    const std::vector<edit_case> cases = {
        {"Categorise", [](statement_session& s) { s.set_category(1, "Rent"); }},
        {"Comment", [](statement_session& s) { s.set_comment(2, "bonus"); }},
        {"Add", [&](statement_session& s) { s.add_line(added); }},
        {"Edit", [&](statement_session& s) { s.replace_line(1, edited); }},
        {"Remove", [](statement_session& s) { s.remove_line(1); }},
        {"Clear", [](statement_session& s) { s.clear(); }},
    };
    for (const edit_case& c : cases) {
        SCOPED_TRACE(c.text);
        // The same session serves all six cases. Loading again empties its undo stack, so what one
        // case leaves behind cannot satisfy the checks of the next.
        load(three_lines);
        const std::string saved = encode_categorised(statement().lines());
        // The file name is not part of the encoded lines, so it is compared separately. Clear is
        // the case that needs this, as it gives the statement a new name that undo has to take
        // back.
        const std::string name = statement().file_name();
        c.edit(session);
        const std::string after = encode_categorised(statement().lines());
        const std::string name_after = statement().file_name();
        EXPECT_NE(after, saved);
        EXPECT_EQ(session.undo_text(), c.text);
        EXPECT_TRUE(session.has_unsaved_changes());
        session.undo();
        EXPECT_EQ(encode_categorised(statement().lines()), saved);
        EXPECT_EQ(statement().file_name(), name);
        // The state just loaded counts as saved, so undoing the single edit brings the session
        // back to having nothing to save, and redo makes it unsaved again.
        EXPECT_FALSE(session.has_unsaved_changes());
        EXPECT_EQ(session.redo_text(), c.text);
        session.redo();
        EXPECT_EQ(encode_categorised(statement().lines()), after);
        EXPECT_EQ(statement().file_name(), name_after);
        EXPECT_TRUE(session.has_unsaved_changes());
    }
}

// A removal reports the index in removed and selects nothing; its undo reports the same index in
// lines and selects the line that came back. Removing the middle line shows that it returns
// between its neighbours rather than at the end.
TEST_F(statement_session_test, undo_of_remove_puts_the_line_back_at_its_place) {
    load(three_lines);
    const statement_change removed = session.remove_line(1);
    EXPECT_EQ(removed.removed, std::vector<int>{1});
    EXPECT_FALSE(removed.selected);
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"woolworths", "salary"}));
    const statement_change back = session.undo();
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"woolworths", "pnp", "salary"}));
    EXPECT_EQ(categories(), (std::vector<std::string>{"undefined", "Food", "undefined"}));
    EXPECT_EQ(back.lines, std::vector<int>{1});
    EXPECT_EQ(back.selected, 1);
}

TEST_F(statement_session_test, undo_of_clear_brings_back_the_statement_and_its_name) {
    load(three_lines);
    const std::string before = encode_categorised(statement().lines());
    // Clearing is reported through the whole_statement flag rather than as a list of indices.
    EXPECT_TRUE(session.clear().whole_statement);
    EXPECT_EQ(statement().line_count(), 0);
    EXPECT_EQ(statement().file_name(), "custom_1122007");
    session.undo();
    EXPECT_EQ(encode_categorised(statement().lines()), before);
    EXPECT_EQ(statement().file_name(), dir.file("may.csv.tvln"));
    // The lines' texts came back with the store they lie in, and stay good through more edits.
    session.redo();
    // Going round once more and then editing uses the restored lines after the statement has been
    // swapped out and in repeatedly, which would show a text left pointing at a store that is
    // gone.
    session.undo();
    session.set_comment(0, "again");
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"woolworths", "pnp", "salary"}));
}

// Two edits are made and the comment is undone, leaving it as a possible redo. The removal then
// takes its place, so the stack holds the category and the removal. Two undos therefore empty it,
// and the comment "lunch" is not seen again.
TEST_F(statement_session_test, redo_after_a_new_edit_is_gone) {
    load(three_lines);
    session.set_category(0, "Food");
    session.set_comment(0, "lunch");
    session.undo();
    EXPECT_TRUE(session.can_redo());
    session.remove_line(2);
    EXPECT_FALSE(session.can_redo());
    EXPECT_EQ(session.redo_text(), "");
    // Redo with nothing to redo is allowed: it gives back an empty change instead of throwing, and
    // the statement stays as it is.
    EXPECT_TRUE(session.redo().lines.empty());
    EXPECT_EQ(statement().line_at(0).comment(), "");
    session.undo();
    session.undo();
    EXPECT_FALSE(session.can_undo());
    EXPECT_EQ(categories(), (std::vector<std::string>{"undefined", "Food", "undefined"}));
}

// The save happens after two edits. One undo moves away from it and one redo returns to it. After
// another undo, the comment replaces the second edit: the stack is two deep again, but in a state
// that was not saved.
TEST_F(statement_session_test, undo_to_the_saved_state_leaves_nothing_unsaved) {
    load(three_lines);
    EXPECT_FALSE(session.has_unsaved_changes());
    session.set_category(0, "Food");
    session.set_category(2, "Salary");
    EXPECT_EQ(session.save_categorised().message, "Binary statement was saved");
    EXPECT_FALSE(session.has_unsaved_changes());
    session.undo();
    EXPECT_TRUE(session.has_unsaved_changes());
    session.redo();
    EXPECT_FALSE(session.has_unsaved_changes());
    // The saved state cannot be reached again once the edits leading back to it are gone.
    session.undo();
    session.set_comment(0, "x");
    session.undo();
    // One edit deep, the session stands before the save point, and the edit that led to it has
    // been dropped. The file on disk still holds that edit, so the session must go on reporting
    // unsaved changes.
    EXPECT_TRUE(session.has_unsaved_changes());
}

TEST_F(statement_session_test, a_failed_save_changes_nothing_on_the_stack) {
    load(three_lines);
    session.set_category(0, "Food");
    // A folder in the categorised file's place cannot be replaced.
    statement().set_file_name(dir.file("blocked"));
    ASSERT_EQ(::mkdir(dir.file("blocked.tvln").c_str(), 0700), 0);
    EXPECT_THROW(session.save_categorised(), error);
    EXPECT_TRUE(session.has_unsaved_changes());
    EXPECT_EQ(session.undo_text(), "Categorise");
    EXPECT_FALSE(session.can_redo());
    session.undo();
    // The failed save must not have moved the saved mark. It still lies at the loaded state, which
    // this undo reaches.
    EXPECT_FALSE(session.has_unsaved_changes());
}

// The undo leaves an edit waiting to be redone, so the second load has a redo entry to drop.
// Redoing it afterwards would apply an edit of the former statement to the new one.
TEST_F(statement_session_test, loading_empties_the_stack) {
    load(three_lines);
    session.set_category(0, "Food");
    session.undo();
    load(three_lines);
    EXPECT_FALSE(session.can_undo());
    EXPECT_FALSE(session.can_redo());
    EXPECT_FALSE(session.has_unsaved_changes());
}

TEST_F(statement_session_test, a_compound_edit_is_one_step) {
    load(three_lines);
    {
        // The inner block matters: the edits become one step when the compound goes out of scope.
        // Until then they are gathered aside, which is why can_undo is still false after two
        // edits.
        statement_session::compound_edit many(session, "Categorise 2 lines");
        session.set_category(0, "Food");
        session.set_category(2, "Salary");
        EXPECT_EQ(many.change().lines, (std::vector<int>{0, 2}));
        EXPECT_FALSE(session.can_undo());
    }
    EXPECT_EQ(session.undo_text(), "Categorise 2 lines");
    EXPECT_EQ(categories(), (std::vector<std::string>{"Food", "Food", "Salary"}));
    const statement_change undone = session.undo();
    EXPECT_EQ(categories(), (std::vector<std::string>{"undefined", "Food", "undefined"}));
    EXPECT_EQ(undone.lines, (std::vector<int>{0, 2}));
    EXPECT_FALSE(session.can_undo());
    session.redo();
    EXPECT_EQ(categories(), (std::vector<std::string>{"Food", "Food", "Salary"}));
    // A compound with no edit in it leaves no step behind.
    { statement_session::compound_edit none(session, "Nothing"); }
    // The text is still that of the earlier compound, which shows that the empty one put no step
    // on top of it.
    EXPECT_EQ(session.undo_text(), "Categorise 2 lines");
}

TEST_F(statement_session_test, the_reviews_choices_are_one_step_whatever_their_categories) {
    load(three_lines);
    const statement_change change = session.categorise_chosen({{2, "Salary"}, {0, "Groceries"}});
    EXPECT_EQ(change.lines, (std::vector<int>{0, 2}));
    EXPECT_EQ(categories(), (std::vector<std::string>{"Groceries", "Food", "Salary"}));
    EXPECT_EQ(session.undo_text(), "Categorise undefined lines");
    session.undo();
    EXPECT_EQ(categories(), (std::vector<std::string>{"undefined", "Food", "undefined"}));
    EXPECT_FALSE(session.can_undo());
    // No choice leaves no step.
    session.categorise_chosen({});
    EXPECT_FALSE(session.can_undo());
}

TEST_F(statement_session_test, a_large_compound_edit_tells_each_line_once) {
    std::vector<line_entry> many;
    // The days run from 1 + 0 to 1 + 27, which February 2007 has, so 5000 lines share 28 dates.
    // That gives the change many repeats to reduce.
    for (int i = 0; i < 5000; ++i) many.push_back({2007, 2, 1 + i % 28, -1, "undefined", "line"});
    load(many);
    statement_session::compound_edit all(session, "Categorise");
    // Backwards, so that nothing arrives in order.
    for (int i = 4999; i >= 0; --i) session.set_category(i, i % 2 ? "Food" : "Rent");
    // This reference points into the compound, which stays open to the end of the test, so it
    // remains valid for the checks that follow.
    const statement_change& change = all.change();
    ASSERT_EQ(change.lines.size(), 5000u);
    EXPECT_TRUE(std::is_sorted(change.lines.begin(), change.lines.end()));
    EXPECT_EQ(change.dates.size(), 28u);
    // Odd lines became Food and even ones Rent; "undefined" is there as the category they all
    // left. Thousands of edits come down to three names.
    EXPECT_EQ(change.categories, (std::vector<std::string>{"Food", "Rent", "undefined"}));
}

// Many lines given their categories in one edit do what an edit of each line in a compound does:
// the same categories, the same change, the same undo and redo.
TEST_F(statement_session_test, categories_given_at_once_are_the_edits_of_each_line) {
    std::vector<line_entry> many;
    for (int i = 0; i < 60; ++i)
        many.push_back({2007, 2, 1 + i % 28, -1.0 - i, i % 3 ? "undefined" : "Rent", "line"});
    load(many);
    // Out of order, a line given twice, and a name that is filtered.
    const std::vector<line_category_choice> choices = {
        {40, "Food"}, {3, "Rent"}, {59, "Fuel & Oil"}, {3, "Food"}, {0, "Salary"}, {17, "Food"}};
    const std::vector<std::string> before = categories();
    statement_change one_by_one;
    std::vector<std::string> after_each;
    {
        statement_session::compound_edit all(session, "Categorise");
        for (const auto& c : choices) session.set_category(c.line, c.category);
        // The change is copied out while the compound is still open, since it cannot be asked for
        // once the block ends. It is the yardstick for the single call below.
        one_by_one = all.change();
    }
    after_each = categories();
    session.undo();
    // An ASSERT, because the comparison means nothing unless both ways start from the same
    // categories.
    ASSERT_EQ(categories(), before);

    const statement_change at_once = session.set_categories(choices);
    EXPECT_EQ(categories(), after_each);
    EXPECT_EQ(at_once.lines, one_by_one.lines);
    EXPECT_EQ(at_once.dates, one_by_one.dates);
    EXPECT_EQ(at_once.categories, one_by_one.categories);
    EXPECT_EQ(at_once.selected, one_by_one.selected);
    EXPECT_EQ(session.undo_text(), "Categorise");
    const statement_change undone = session.undo();
    EXPECT_EQ(categories(), before);
    EXPECT_EQ(undone.lines, one_by_one.lines);
    session.redo();
    EXPECT_EQ(categories(), after_each);
    // A line beyond the statement changes nothing.
    EXPECT_THROW(session.set_categories({{1, "Food"}, {60, "Food"}}), error);
    EXPECT_EQ(categories(), after_each);
    EXPECT_EQ(session.set_categories({}).lines, std::vector<int>{});
}

TEST_F(statement_session_test, a_failed_edit_changes_nothing) {
    load(three_lines);
    // Three lines have the indices 0 to 2, so 3 is the first beyond the end and -1 the first
    // before the start. A rejected edit must not leave a step on the stack either.
    EXPECT_THROW(session.set_category(3, "Food"), error);
    EXPECT_THROW(session.remove_line(-1), error);
    EXPECT_FALSE(session.can_undo());
    EXPECT_FALSE(session.has_unsaved_changes());
    {
        // The edits made in a compound before one fails stay, as one step.
        statement_session::compound_edit some(session, "Some");
        session.set_category(0, "Food");
        // The error is caught inside the block, so the compound is still open and closes normally
        // with the one edit that succeeded.
        EXPECT_THROW(session.set_category(7, "Food"), error);
    }
    EXPECT_EQ(session.undo_text(), "Some");
    session.undo();
    EXPECT_EQ(categories(), (std::vector<std::string>{"undefined", "Food", "undefined"}));
}

// Before a load the calls differ in how they answer: a save returns a message, an edit such as
// clear throws, and the questions about tree, changes and exclusions give an empty or false
// answer. Callers can therefore ask them without checking loaded first.
TEST_F(statement_session_test, without_a_statement_edits_fail_and_saving_says_so) {
    EXPECT_FALSE(session.loaded());
    EXPECT_EQ(session.save_categorised().message, "No statement has been loaded");
    EXPECT_THROW(session.clear(), error);
    EXPECT_TRUE(session.tree_text().empty());
    EXPECT_FALSE(session.has_unsaved_changes());
    EXPECT_FALSE(session.can_exclude());
}

TEST_F(statement_session_test, a_file_there_but_unreadable_changes_nothing) {
    load(three_lines);
    session.set_category(0, "Food");
    // A folder under the name of the file exists but cannot be read as one. That separates this
    // case from a missing file, which the session accepts and which then replaces the statement
    // with an empty one.
    ASSERT_EQ(::mkdir(dir.file("folder.csv").c_str(), 0700), 0);
    // EXPECT_THROW checks the type of the error but gives no access to its text. The inner try
    // reads the message and throws the error on, so both are checked.
    EXPECT_THROW(
        {
            try {
                session.load(statement_kind::standard, dir.file("folder.csv"));
            } catch (const error& e) {
                EXPECT_EQ(std::string(e.what()), "Unable to open " + dir.file("folder.csv"));
                throw;
            }
        },
        error);
    EXPECT_EQ(statement().line_count(), 3);
    EXPECT_EQ(session.undo_text(), "Categorise");
    // A missing file reads as an empty statement.
    EXPECT_EQ(session.load(statement_kind::standard, dir.file("missing.csv")),
              "Uncatogorised statement has been loaded");
    EXPECT_EQ(statement().line_count(), 0);
}

TEST_F(statement_session_test, letters_beyond_ascii_go_through_load_save_learn_rules_and_search) {
    // What the save learns goes beside this test's own settings file.
    struct settings_here {
        settings_locations saved = current_settings_locations();
        // The locations are global to the process, so they are put back by a destructor. That also
        // happens when an ASSERT leaves the test early, and later tests do not write into this
        // folder.
        ~settings_here() { use_settings_locations(saved); }
    } here;
    set_settings_file(dir.file("config.ini"));
    // The three "h" lines stand as heading and "close" as the last line, so three rows are left.
    // Literals are split where a letter from A to F follows an escape: "\x9F" followed directly by
    // "E" would be read as one longer hexadecimal number.
    write_file(dir.file("m\xC3\xA4rz.csv"),
               "h\nh\nh\n"
               "HIST,20070301,0,-4.50,BOULANGERIE \xC3\x89LODIE,PARIS\n"
               "HIST,20070302,0,-80.00,STADTWERKE M\xC3\x9CNCHEN,STROM\n"
               "HIST,20070303,0,-3.20,CAF\xC3\x89 \xC3\x91"
               "AND\xC3\x9A,STRA\xC3\x9F"
               "E 5\n"
               "close\n");
    ASSERT_EQ(error_of([&] { session.load(statement_kind::standard, dir.file("m\xC3\xA4rz.csv")); }), "");
    // Descriptions are the two text columns joined by a space and lowered, accented capitals
    // included: É becomes é and Ü becomes ü, while ß has no other form here and stays.
    EXPECT_EQ(descriptions(),
              (std::vector<std::string>{"boulangerie \xC3\xA9lodie paris", "stadtwerke m\xC3\xBCnchen strom",
                                        "caf\xC3\xA9 \xC3\xB1"
                                        "and\xC3\xBA stra\xC3\x9F"
                                        "e 5"}));
    session.set_category(0, "Caf\xC3\xA9");
    session.set_category(1,
                         "Stra\xC3\x9F"
                         "e & M\xC3\xBCnchen");  // filtered as every name is
    EXPECT_EQ(categories(), (std::vector<std::string>{"Caf\xC3\xA9",
                                                      "Stra\xC3\x9F"
                                                      "e  M\xC3\xBCnchen",
                                                      "undefined"}));
    EXPECT_EQ(error_of([&] { (void)session.save_categorised(); }), "");
    const std::vector<std::string> saved_descriptions = descriptions();
    // The path is given without the ".tvln" ending, yet the saved lines are what is loaded: the
    // categories checked below are not in the CSV file.
    ASSERT_EQ(error_of([&] { session.load(statement_kind::categorised, dir.file("m\xC3\xA4rz.csv")); }), "");
    EXPECT_EQ(descriptions(), saved_descriptions);
    EXPECT_EQ(categories(), (std::vector<std::string>{"Caf\xC3\xA9",
                                                      "Stra\xC3\x9F"
                                                      "e  M\xC3\xBCnchen",
                                                      "undefined"}));
    // Learned under its letters.
    const learned_memory learned = load_learned(learned_file_path(settings_path())).memory;
    // Two of the three lines have a category. The third is still undefined and is not learned.
    ASSERT_EQ(learned.size(), 2u);
    EXPECT_EQ(learned.lines().front().description, "boulangerie \xC3\xA9lodie paris");
    // A rule typed in capitals matches the lowered description.
    for (const match_kind kind : {match_kind::contains, match_kind::whole_word, match_kind::starts_with}) {
        categorise_rule r;
        r.kind = kind;
        // The description is "stadtwerke münchen strom", so the city alone would do for contains
        // and whole_word but not for starts_with, which needs the pattern to run from the first
        // word.
        r.pattern = kind == match_kind::starts_with ? "STADTWERKE M\xC3\x9CNCHEN" : "M\xC3\x9CNCHEN";
        r.category = "Strom";
        EXPECT_TRUE(compiled_rule(r).matches(statement().line_at(1))) << static_cast<int>(kind);
        EXPECT_FALSE(compiled_rule(r).matches(statement().line_at(0))) << static_cast<int>(kind);
    }
    // The search finds them by their letters.
    line_search_index search;
    // The index is built from the statement as it is now, and the queries go through search_lower
    // so that they meet it in the same lowered form.
    search.rebuild(statement());
    EXPECT_EQ(search.matches(search_lower("\xC3\xA9lodie")), std::vector<int>({0}));
    EXPECT_EQ(search.matches(search_lower("m\xC3\xBCnchen")), std::vector<int>({1}));
    EXPECT_EQ(search.matches(search_lower("Stra\xC3\x9F"
                                          "e")),
              std::vector<int>({1, 2}));
}

// A load is all or nothing: what fails leaves the statement shown, its edits and undo history.
TEST_F(statement_session_test, a_failing_load_keeps_the_statement_and_its_undo_history) {
    const std::string heading = "h\nh\nh\n";
    struct failing_case {
        statement_kind kind;
        std::string file;
        std::string content;
        std::string message;
    };
    const std::vector<statement_line> one = {make_line({2007, 2, 1, 5, "Food", "a"})};
    std::string damaged = encode_categorised(one);
    damaged.resize(damaged.size() - 3);  // the last record cut short
    // The picture's content is built with an explicit length of 16 because it contains zero bytes;
    // without the length the string would end at the first of them.
    const std::vector<failing_case> cases = {
        {statement_kind::standard, "x.csv",
         heading + "X,20070315,0,-1.00,A,B\n\nX,20070315,0,-1.00,A,B\n\n\nX,20070315,0,zz,A,B\nclose\n",
         "Row 6 (line 9) of 'x.csv': 'zz' is not a valid floating point value"},
        {statement_kind::standard, "other.csv", "Date,Amount,Description\n2024-03-01,-5.00,Shop\n2024-03-02,1,x\n",
         "'other.csv' holds no Standard Bank statement lines; for another bank's layout use the custom statement "
         "configurator"},
        {statement_kind::standard, "picture.png.csv", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "'picture.png.csv' holds no Standard Bank statement lines; for another bank's layout use the custom "
         "statement configurator"},
        {statement_kind::categorised, "cut.tvln", damaged,
         "Record 1 of 'cut.tvln': '" + dir.file("cut.tvln") + "' is not a valid categorised statement file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Before each failing load the session has one edit done and one undone, so there is
        // something to lose in both directions: a step to undo and a step to redo. Both must still
        // be there afterwards.
        load(three_lines);
        session.set_category(0, "Food");
        session.set_comment(1, "kept");
        session.undo();
        write_file(dir.file(c.file), c.content);
        const std::string message = error_of([&] { session.load(c.kind, dir.file(c.file)); });
        // The start of the message is compared, so the text may go on after the part given in the
        // case.
        EXPECT_TRUE(message.starts_with(c.message)) << message;
        EXPECT_EQ(descriptions(), (std::vector<std::string>{"woolworths", "pnp", "salary"}));
        EXPECT_EQ(categories(), (std::vector<std::string>{"Food", "Food", "undefined"}));
        EXPECT_EQ(session.undo_text(), "Categorise");
        EXPECT_TRUE(session.can_redo());
        EXPECT_TRUE(session.has_unsaved_changes());
        EXPECT_EQ(statement().file_name(), dir.file("may.csv.tvln"));
    }
}

// Rows a custom calibration dates 31/12/9999 for want of a readable date are named after the load.
TEST_F(statement_session_test, rows_without_a_readable_date_are_named) {
    std::string many;
    // Twelve rows go past the ten that the note lists by number, so it ends with "10 and 2 more".
    for (int i = 0; i < 12; ++i) many += "no date,x,1\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"15/03/2007,Shop,-5\n", ""},
        {"Statement for card 4111\n15/03/2007,Shop,-5\n", "1 row has no readable date and is dated 31/12/9999: row 1"},
        {"Statement for card 4111\nAccount,3\n15/03/2007,Shop,-5\nx,y,1\n",
         "3 rows have no readable date and are dated 31/12/9999: rows 1, 2 and 4"},
        {many, "12 rows have no readable date and are dated 31/12/9999: rows 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 2 more"},
    };
    for (const auto& [rows, note] : cases) {
        SCOPED_TRACE(rows);
        write_file(dir.file("card.csv"), rows);
        calibration c;
        c.line_start = 0;
        // Rows count from 0 and the end is included, so the last row is the number of line breaks
        // less one: three rows give 0 to 2. The note, however, counts from 1 as a user would.
        c.line_end = static_cast<int>(std::count(rows.begin(), rows.end(), '\n')) - 1;
        c.date_col = 0;
        c.amount_col = 2;
        c.description_col = {1, -1, -1, -1, -1};
        dates_as_day_month_year(c);
        EXPECT_EQ(error_of([&] { session.load_custom(dir.file("card.csv"), c); }), "");
        EXPECT_EQ(session.load_note(), note);
    }
}

TEST_F(statement_session_test, the_tree_text_and_the_advice_file) {
    write_file(dir.file("config.ini"), "[Currency]\nDefault=USD\n");
    // The settings are read before the statement is loaded, so the tree shows the amounts in USD.
    session.settings().load();
    load(three_lines);
    // The text has three levels, indented by none, two and four spaces: date, category, line. On
    // 2007/02/11 "undefined" comes before "Food", following the lines and not the alphabet.
    EXPECT_EQ(session.tree_text(), (std::vector<std::string>{"2007/02/11", "  undefined", "    USD -150.50 :woolworths",
                                                             "  Food", "    USD -20.00 :pnp", "2007/02/12",
                                                             "  undefined", "    USD 1000.00 :salary"}));
    // The tree held by the workspace is read directly below, so it is rebuilt first to match the
    // lines.
    session.workspace().rebuild_tree();
    const auto undefined = statement_session::first_undefined(session.workspace().tree());
    ASSERT_TRUE(undefined);
    EXPECT_EQ(*undefined, std::make_pair(0, 0));
    // The recorder is filled by the refresh. The file's text is then expected to be the same
    // lines, each ended by a carriage return and a line feed.
    session.refresh();
    std::string expected;
    for (const std::string& line : advice.recorded()) expected += line + "\r\n";
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(session.advice_file_text(), expected);
    EXPECT_EQ(statement_session::advice_file_name(), "2007211_advice.txt");
    EXPECT_EQ(session.save_advice(dir.file("a.txt")), "Your advice has been saved to " + dir.file("a.txt"));
    EXPECT_EQ(read_file(dir.file("a.txt")), expected);
}

// An edit of a set of lines, as the selection gives them.
struct lines_edit_case {
    // Becomes the last part of the test's name, so it has to be unique within its suite and made
    // of letters, digits and underscores.
    std::string name;
    std::vector<int> lines;
    // Gets the indices exactly as the case lists them, unsorted and with repeats. Edits that need
    // no indices ignore the second argument.
    std::function<statement_change(statement_session&, const std::vector<int>&)> edit;
    std::string undo_text;
    std::vector<std::string> categories;  // after the edit
    // Compared in the lines_edit suite; the clean_state cases leave it empty because that suite
    // does not look at comments.
    std::vector<std::string> comments;
};

// GoogleTest finds this function by the type of its argument and prints the case by name.
// Otherwise it would fall back on printing the raw bytes of the struct.
void PrintTo(const lines_edit_case& c, std::ostream* out) { *out << c.name; }

class lines_edit : public statement_session_test, public ::testing::WithParamInterface<lines_edit_case> {
protected:
    std::vector<std::string> comments() {
        std::vector<std::string> out;
        for (const statement_line& line : statement().lines()) out.push_back(line.comment());
        return out;
    }
};

TEST_P(lines_edit, is_one_step_that_undo_takes_back_whole) {
    const lines_edit_case& c = GetParam();
    load({{2007, 2, 11, -150.5, "undefined", "woolworths", "a"},
          {2007, 2, 11, -20, "Food", "pnp", "b"},
          {2007, 2, 12, 1000, "undefined", "salary", "a"}});
    const std::vector<std::string> tree_before = session.tree_text();
    const std::vector<std::string> categories_before = categories();
    const std::vector<std::string> comments_before = comments();
    const statement_change change = c.edit(session, c.lines);
    EXPECT_EQ(categories(), c.categories);
    EXPECT_EQ(comments(), c.comments);
    // An empty selection is accepted but must leave no trace: no step on the stack and nothing to
    // save. The undo checks below would have nothing to work on, so the test ends here.
    if (c.lines.empty()) {
        EXPECT_FALSE(session.can_undo());
        EXPECT_FALSE(session.has_unsaved_changes());
        return;
    }
    EXPECT_TRUE(change.whole_statement || !change.lines.empty() || !change.removed.empty());
    EXPECT_EQ(session.undo_text(), c.undo_text);
    session.undo();
    // One undo emptied the stack, so the edit was one step however many lines it touched.
    EXPECT_FALSE(session.can_undo());
    EXPECT_EQ(categories(), categories_before);
    EXPECT_EQ(comments(), comments_before);
    EXPECT_EQ(session.tree_text(), tree_before);
    session.redo();
    EXPECT_EQ(categories(), c.categories);
    EXPECT_EQ(comments(), c.comments);
}

// The vector argument picks the form of set_category that takes many lines. These function objects
// serve both parameterised suites, so a change to "Rent" or "paid" has to be carried into the
// expected lists of each.
const auto categorise_as_rent = [](statement_session& s, const std::vector<int>& lines) {
    return s.set_category(lines, "Rent");
};
const auto comment_paid = [](statement_session& s, const std::vector<int>& lines) {
    return s.set_comment(lines, "paid");
};
const auto remove = [](statement_session& s, const std::vector<int>& lines) { return s.remove_lines(lines); };

INSTANTIATE_TEST_SUITE_P(
    statement_session, lines_edit,
    ::testing::Values(
        lines_edit_case{"categorise_one",
                        {1},
                        categorise_as_rent,
                        "Categorise",
                        {"undefined", "Rent", "undefined"},
                        {"a", "b", "a"}},
        lines_edit_case{"categorise_out_of_order_and_twice",
                        {2, 0, 2},
                        categorise_as_rent,
                        "Categorise",
                        {"Rent", "Food", "Rent"},
                        {"a", "b", "a"}},
        lines_edit_case{
            "categorise_none", {}, categorise_as_rent, "", {"undefined", "Food", "undefined"}, {"a", "b", "a"}},
        lines_edit_case{"comment_all",
                        {0, 1, 2},
                        comment_paid,
                        "Comment",
                        {"undefined", "Food", "undefined"},
                        {"paid", "paid", "paid"}},
        lines_edit_case{"remove_one", {0}, remove, "Remove", {"Food", "undefined"}, {"b", "a"}},
        lines_edit_case{"remove_the_first_and_the_last", {2, 0}, remove, "Remove", {"Food"}, {"b"}},
        lines_edit_case{"remove_all", {0, 1, 2}, remove, "Remove", {}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(statement_session_test, an_edit_of_lines_with_one_beyond_them_changes_nothing) {
    load(three_lines);
    // The bad index comes last in one list and first in the other. The valid one beside it must
    // stay untouched in both, so it is not enough to stop at the first bad index on the way
    // through.
    for (const std::vector<int>& lines : {std::vector<int>{0, 3}, std::vector<int>{-1, 2}}) {
        EXPECT_THROW(session.set_category(lines, "Rent"), error);
        EXPECT_THROW(session.set_comment(lines, "x"), error);
        EXPECT_THROW(session.remove_lines(lines), error);
    }
    EXPECT_EQ(categories(), (std::vector<std::string>{"undefined", "Food", "undefined"}));
    EXPECT_EQ(statement().line_at(0).comment(), "");
    EXPECT_FALSE(session.can_undo());
}

TEST_F(statement_session_test, an_edit_of_lines_inside_a_compound_edit_joins_it_and_tells_its_change) {
    load(three_lines);
    {
        statement_session::compound_edit outer(session, "Both");
        session.set_comment(1, "x");
        const statement_change change = session.set_category({0, 2}, "Rent");
        EXPECT_EQ(change.lines, (std::vector<int>{0, 2}));
        EXPECT_EQ(outer.change().lines, (std::vector<int>{0, 1, 2}));
    }
    EXPECT_EQ(session.undo_text(), "Both");
    session.undo();
    EXPECT_FALSE(session.can_undo());
    EXPECT_EQ(categories(), (std::vector<std::string>{"undefined", "Food", "undefined"}));
}

TEST_F(statement_session_test, the_total_of_lines_counts_each_once_in_statement_order) {
    // In statement order the 1 is lost against 1e16 (its neighbours are 2 apart); in the order
    // given it would survive. The same lines give the same total however they were chosen.
    load({{2007, 2, 11, 1e16, "a"}, {2007, 2, 11, 1, "b"}, {2007, 2, 12, -1e16, "c"}});
    EXPECT_EQ(session.total_of({2, 0, 1, 2}), 0.0);
    EXPECT_EQ(session.total_of({1}), 1.0);
    EXPECT_EQ(session.total_of({}), 0.0);
}

// A comment is given back when the chosen lines agree on it. Lines that differ, or an empty
// selection, give an empty text.
TEST_F(statement_session_test, the_shared_comment_of_lines) {
    load({{2007, 2, 11, -1, "undefined", "a", "cash"},
          {2007, 2, 11, -2, "undefined", "b", "cash"},
          {2007, 2, 12, -3, "undefined", "c", "card"}});
    EXPECT_EQ(session.shared_comment({0, 1}), "cash");
    EXPECT_EQ(session.shared_comment({2}), "card");
    EXPECT_EQ(session.shared_comment({0, 2}), "");
    EXPECT_EQ(session.shared_comment({}), "");
}

TEST_F(statement_session_test, first_undefined_of_a_tree) {
    struct tree_case {
        std::vector<line_entry> lines;
        std::optional<std::pair<int, int>> found;
    };
    // The pair is a position in the tree, counted from 0: first the date, then the place under it.
    // In the second case Food has the first date to itself and the undefined line comes after Rent
    // on the second, hence {1, 1}.
    for (const tree_case& c : std::vector<tree_case>{
             {three_lines, std::pair{0, 0}},
             {{{2007, 2, 11, -1, "Food", "a"}, {2007, 2, 12, -2, "Rent", "b"}, {2007, 2, 12, -3, "undefined", "c"}},
              std::pair{1, 1}},
             // The name as lines carry it: "Undefined" is a category of its own.
             {{{2007, 2, 11, -1, "Undefined", "a"}}, std::nullopt},
             {{}, std::nullopt}}) {
        load(c.lines);
        session.workspace().rebuild_tree();
        EXPECT_EQ(statement_session::first_undefined(session.workspace().tree()), c.found) << c.lines.size();
    }
    // Of a search's results, in the rows they are shown in.
    load(three_lines);
    session.workspace().rebuild_tree();
    filtered_tree shown;
    shown.assign(session.workspace().tree(), {1, 2});
    EXPECT_EQ(statement_session::first_undefined(session.workspace().tree(), &shown), std::pair(1, 0));
    shown.assign(session.workspace().tree(), {1});
    EXPECT_EQ(statement_session::first_undefined(session.workspace().tree(), &shown), std::nullopt);
}

// The saved position on the undo stack: a state is saved only while the edits that lead back to
// the save are still there.
class clean_state : public statement_session_test, public ::testing::WithParamInterface<lines_edit_case> {};

// The save is made one edit deep. After the undo and another edit the stack is one deep again, so
// a session that compared depths alone would report everything as saved and the new edit could be
// lost.
TEST_P(clean_state, save_undo_and_another_edit_leaves_unsaved_changes) {
    load(three_lines);
    session.set_category(0, "Food");
    ASSERT_EQ(session.save_categorised().message, "Binary statement was saved");
    ASSERT_FALSE(session.has_unsaved_changes());
    session.undo();
    ASSERT_TRUE(session.has_unsaved_changes());
    // The stack is back at the depth of the save, but not at the save.
    GetParam().edit(session, GetParam().lines);
    EXPECT_TRUE(session.has_unsaved_changes());
    EXPECT_EQ(categories(), GetParam().categories);
    session.undo();
    // Even the state as loaded is unsaved now, since the file holds the saved Food category and
    // the way back to it is gone.
    EXPECT_TRUE(session.has_unsaved_changes());
    session.redo();
    EXPECT_TRUE(session.has_unsaved_changes());
}

INSTANTIATE_TEST_SUITE_P(
    statement_session, clean_state,
    ::testing::Values(
        lines_edit_case{"categorise", {2}, categorise_as_rent, "Categorise", {"undefined", "Food", "Rent"}, {}},
        lines_edit_case{"comment_two", {0, 2}, comment_paid, "Comment", {"undefined", "Food", "undefined"}, {}},
        lines_edit_case{"remove_two", {0, 2}, remove, "Remove", {"Food"}, {}},
        lines_edit_case{"add",
                        {},
                        [](statement_session& s, const std::vector<int>&) {
                            return s.add_line(make_line({2007, 2, 13, -5, "Transport", "taxi"}));
                        },
                        "Add",
                        {"undefined", "Food", "undefined", "Transport"},
                        {}},
        lines_edit_case{
            "clear", {}, [](statement_session& s, const std::vector<int>&) { return s.clear(); }, "Clear", {}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(statement_session_test, undo_of_a_saved_compound_removal_puts_the_lines_back_and_leaves_them_unsaved) {
    load(three_lines);
    session.remove_lines({2, 0});
    session.save_categorised();
    ASSERT_EQ(descriptions(), std::vector<std::string>{"pnp"});
    session.undo();
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"woolworths", "pnp", "salary"}));
    EXPECT_TRUE(session.has_unsaved_changes());
    session.redo();
    EXPECT_FALSE(session.has_unsaved_changes());
    // Back below the save, a second removal of several lines is not the saved one.
    session.undo();
    session.remove_lines({0, 1});
    EXPECT_EQ(descriptions(), std::vector<std::string>{"salary"});
    EXPECT_TRUE(session.has_unsaved_changes());
    session.undo();
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"woolworths", "pnp", "salary"}));
    EXPECT_TRUE(session.has_unsaved_changes());
}

TEST_F(statement_session_test, a_save_learns_the_categorised_lines_and_a_second_save_replaces_them) {
    load({{2007, 2, 11, -150.5, "Groceries", "pos purchase woolworths 1234"},
          {2007, 2, 11, -20, "undefined", "pnp"},
          {2007, 2, 12, 1000, "Salary", "salary acme"}});
    const std::string learned = learned_file_path(dir.file("config.ini"));
    EXPECT_TRUE(session.save_categorised().warnings.empty());
    // Reads the file anew on each call, so it shows what the last save wrote. The result is sorted
    // because the test makes no claim about the order in which lines are learned.
    const auto categories_learned = [&] {
        std::vector<std::string> out;
        for (const learned_line& line : load_learned(learned).memory.lines()) out.push_back(line.category);
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(categories_learned(), (std::vector<std::string>{"Groceries", "Salary"}));
    session.set_category(1, "Groceries");
    session.save_categorised();
    // Three entries, one per categorised line. Had the second save added to the first, there would
    // be five: the two learned before and the three from now.
    EXPECT_EQ(categories_learned(), (std::vector<std::string>{"Groceries", "Groceries", "Salary"}));
}

TEST_F(statement_session_test, a_save_that_cannot_learn_stands_and_says_why) {
    load(three_lines);
    session.set_category(0, "Food");
    // A folder in the learning file's place cannot be replaced.
    ASSERT_EQ(::mkdir(learned_file_path(dir.file("config.ini")).c_str(), 0700), 0);
    // Learning is a second stage of the save. When it fails, the message and the saved mark are
    // those of a successful save, and the reason is handed over as a warning instead of an error.
    const statement_session::save_result saved = session.save_categorised();
    EXPECT_EQ(saved.message, "Binary statement was saved");
    ASSERT_EQ(saved.warnings.size(), 1u);
    EXPECT_FALSE(saved.warnings.front().empty());
    EXPECT_FALSE(session.has_unsaved_changes());
    // Decoding the file into a separate statement shows that the category really reached the disk,
    // independently of what the session says.
    test_statement back;
    decode_categorised(read_file(dir.file("may.csv.tvln")), dir.file("may.csv.tvln"), back);
    EXPECT_EQ(back.lines()[0].line_category().name(), "Food");
}

TEST_F(statement_session_test, exclusions_belong_to_the_session_and_every_statement_loaded_takes_them_on) {
    // Asks the projector in the workspace, while session.exclusions() gives the session's own
    // list. The test compares both, because a load has to pass the list on.
    const auto excluded = [&] { return session.workspace().the_projector().exclusions(); };
    load(three_lines);
    session.set_excluded("Rent", true);
    session.set_excluded("Food", true);
    EXPECT_EQ(excluded(), (std::vector<std::string>{"Rent", "Food"}));
    EXPECT_TRUE(session.is_excluded("Food"));
    EXPECT_FALSE(session.is_excluded("food"));
    // Not part of the statement: nothing to save.
    EXPECT_FALSE(session.has_unsaved_changes());
    load(three_lines);
    EXPECT_EQ(excluded(), (std::vector<std::string>{"Rent", "Food"}));
    session.refresh();
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means the
    // line begins with this text. The names are lowered in the advice, though the exclusions
    // themselves keep their case and are told apart by it.
    EXPECT_EQ(advice.recorded().front().rfind("After excluding the following types of expenses: rent, food ", 0), 0u)
        << advice.recorded().front();
    session.set_excluded("Rent", false);
    session.set_excluded("Salary", false);  // not excluded: nothing changes
    EXPECT_EQ(session.exclusions(), std::vector<std::string>{"Food"});
    EXPECT_EQ(excluded(), std::vector<std::string>{"Food"});
    // Without a statement they are kept for the next one.
    session.close();
    EXPECT_FALSE(session.can_exclude());
    // can_exclude is false without a statement, yet the call still records the name. It joins the
    // list after "Food" and takes effect with the next load.
    session.set_excluded("Salary", true);
    load(three_lines);
    EXPECT_EQ(excluded(), (std::vector<std::string>{"Food", "Salary"}));
    session.clear_exclusions();
    EXPECT_TRUE(session.exclusions().empty());
    EXPECT_TRUE(excluded().empty());
    load(three_lines);
    EXPECT_TRUE(excluded().empty());
}

TEST_F(statement_session_test, renamed_categories_follow_in_one_step) {
    load({{2007, 2, 11, -1, "Food", "a"},
          {2007, 2, 11, -2, "Rent", "b"},
          {2007, 2, 12, -3, "Food", "c"},
          {2007, 2, 12, -4, "undefined", "d"}});
    EXPECT_TRUE(session.carries_category("Rent"));
    EXPECT_FALSE(session.carries_category("rent"));
    // The first rename of a name counts.
    session.rename_categories({{"Food", "Groceries"}, {"Rent", "Home"}, {"Food", "Other"}});
    EXPECT_EQ(categories(), (std::vector<std::string>{"Groceries", "Home", "Groceries", "undefined"}));
    EXPECT_EQ(session.undo_text(), "Rename");
    session.undo();
    EXPECT_EQ(categories(), (std::vector<std::string>{"Food", "Rent", "Food", "undefined"}));
    EXPECT_FALSE(session.can_undo());
    // One line renamed is a rename too, not a categorisation.
    session.rename_categories({{"Rent", "Home"}});
    EXPECT_EQ(session.undo_text(), "Rename");
    session.undo();
    session.redo();
    // No line carries this name, so no step is added: the text seen next belongs to the rename
    // redone just before.
    session.rename_categories({{"Nothing", "Else"}});
    EXPECT_EQ(session.undo_text(), "Rename");
    EXPECT_FALSE(session.can_redo());
    EXPECT_EQ(categories(), (std::vector<std::string>{"Food", "Home", "Food", "undefined"}));
}

TEST_F(statement_session_test, the_profile_offered_for_a_file_is_the_one_of_its_heading) {
    calibration current;
    current.heading = "Date,Description,Amount";
    calibration giro;
    giro.heading = "Buchungstag;Text;Betrag";
    // Both profiles are stored and "Current" is the one in use. A file with its heading therefore
    // gets no offer, while one with the heading of "Giro" does, and an unknown heading gets none.
    session.settings().save_calibration({current, "Current", {{"Current", current}, {"Giro", giro}}});
    struct offer_case {
        std::string first_line;
        std::optional<std::string> offered;
    };
    for (const offer_case& c : std::vector<offer_case>{{"Buchungstag;Text;Betrag", "Giro"},
                                                       {"Date,Description,Amount", std::nullopt},
                                                       {"Something else", std::nullopt}}) {
        write_file(dir.file("file.csv"), c.first_line + "\n1,2,3\n");
        const std::optional<named_calibration> offered = session.offered_profile(dir.file("file.csv"));
        // The profile is reduced to its name, keeping the empty case, so it can be compared with
        // the expected optional in one step.
        EXPECT_EQ(offered ? std::optional(offered->name) : std::nullopt, c.offered) << c.first_line;
        if (offered) EXPECT_EQ(offered->value.heading, giro.heading);
    }
}

// The file's bytes and rows are given back once the lines are made; the lines' texts live on
// without them, in the file's own order, as a statement read and converted alone has them.
TEST_F(statement_session_test, a_load_keeps_the_lines_and_gives_back_the_rows) {
    struct file_case {
        statement_kind kind;
        std::string name;
        std::string content;
        std::function<std::unique_ptr<bank_statement>(const std::string&)> create;
    };
    // The quoted cell has a comma inside it and must stay one cell. The second file covers another
    // reader, with one field per line and "^" closing a record.
    const std::vector<file_case> cases = {
        {statement_kind::standard, "may.csv",
         "ACC-NO,123\nOPEN,0\nHEADING,x\nX,20070315,0,-150.00,POS PURCHASE,SHOP 12\n"
         "X,20070316,0,12.50,\"Caf\xc3\xa9, M\xc3\xbcller\",STRA\xc3\x9f"
         "E\nCLOSE,0\n",
         [](const std::string& path) -> std::unique_ptr<bank_statement> { return create_standard_statement(path); }},
        {statement_kind::qif, "may.qif",
         "!Type:Bank\nD03/15/2007\nT-150.00\nPPOS PURCHASE\n^\nD03/16/2007\nT12.50\nPSALARY\n^\n",
         [](const std::string& path) -> std::unique_ptr<bank_statement> { return create_qif_statement(path); }},
    };
    for (const file_case& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(dir.file(c.name), c.content);
        std::unique_ptr<bank_statement> alone = c.create(dir.file(c.name));
        // The statement made without the session goes through the same two stages by hand. Reading
        // has to come first, since the conversion works on the rows it leaves.
        alone->read_rows();
        alone->convert_rows();
        ASSERT_EQ(error_of([&] { session.load(c.kind, dir.file(c.name)); }), "");
        // The rows are gone at this point, so the descriptions compared below have to stand on
        // their own storage and not on the rows they were made from.
        EXPECT_EQ(statement().row_count(), 0);
        // An ASSERT, because the loop uses the other statement's count to index into this one.
        ASSERT_EQ(statement().line_count(), alone->line_count());
        for (int i = 0; i < alone->line_count(); ++i) {
            EXPECT_EQ(statement().line_at(i).description(), alone->line_at(i).description());
            EXPECT_EQ(statement().line_at(i).amount(), alone->line_at(i).amount());
            EXPECT_EQ(statement().line_at(i).date(), alone->line_at(i).date());
        }
    }
}

}  // namespace
}  // namespace lumvex::testing
