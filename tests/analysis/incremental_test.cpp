// The sums and the tree that the workspace keeps up to date edit by edit, against a full rebuild:
// thousands of random edits, insertions, removals, undos and exclusions, and after each the tree,
// both charts and the advice compared with those of a fresh workspace over a copy of the lines.

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/statement_session.h"
#include "analysis/statement_tree.h"
#include "analysis_support.h"

namespace lumvex::testing {
namespace {

// The entry of a tree's list, checked as vector::at checks.
int entry(std::span<const int> list, std::size_t at) {
    if (at >= list.size()) throw std::out_of_range("no entry " + std::to_string(at));
    return list[at];
}

// The tree as a view sees it through the listener: every change applied where it was told, so
// that it only ends up equal to the tree when every change was told rightly.
class mirror_listener : public tree_listener {
public:
    // Rows hold copies of texts and line indexes, not ids or views into the tree, so a change in
    // the tree that was not told cannot slip into the mirror.
    struct category_rows {
        std::string text;
        std::vector<int> lines;
    };
    struct date_rows {
        std::string text;
        std::vector<category_rows> categories;
    };

    // The tree is copied as it stands, so it must be built before the mirror is made, and it must
    // outlive the mirror, which keeps a reference to it.
    explicit mirror_listener(const statement_tree& tree) : tree_(tree) { copy_all(); }

    // Starts the mirror over from the tree. The tests call this after a full rebuild, where the
    // rows are taken afresh and not followed change by change.
    void copy_all() {
        dates.clear();
        for (int r = 0; r < tree_.date_count(); ++r) dates.push_back(copy_date(tree_.date_at(r)));
    }

    // A row equal to the number of rows is allowed, since that adds at the end. The place is kept
    // in pending_ because inserted() is called without arguments.
    void about_to_insert(tree_place parent, int row) override {
        begin(parent);
        EXPECT_LE(row, rows_of(parent));
        pending_ = {parent, row};
    }
    // The new row can be read from the tree only now that it is in. A new date or category is
    // copied with everything under it, so the tree has to have filled it by the time it tells of
    // it, or the mirror would miss those lines.
    void inserted() override {
        const auto [parent, row] = pending_;
        // The parent's negative fields tell the level: no date means that a date is inserted, a
        // date without a category means a category, and both set means a line.
        if (parent.date < 0) {
            dates.insert(dates.begin() + row, copy_date(tree_.date_at(row)));
        } else if (parent.category < 0) {
            const int id = entry(tree_.categories_of(tree_.date_at(parent.date)), static_cast<std::size_t>(row));
            auto& categories = dates.at(static_cast<std::size_t>(parent.date)).categories;
            categories.insert(categories.begin() + row, copy_category(id));
        } else {
            const int id =
                entry(tree_.categories_of(tree_.date_at(parent.date)), static_cast<std::size_t>(parent.category));
            auto& lines = leaves(parent);
            lines.insert(lines.begin() + row, entry(tree_.lines_of(id), static_cast<std::size_t>(row)));
        }
        end(parent);
    }
    void about_to_remove(tree_place parent, int row) override {
        begin(parent);
        // ASSERT_LT leaves the function on failure, so a wrong row is reported and the erase below
        // never reaches past the end of the list.
        ASSERT_LT(row, rows_of(parent));
        pending_ = {parent, row};
        if (parent.date < 0)
            dates.erase(dates.begin() + row);
        else if (parent.category < 0)
            dates.at(static_cast<std::size_t>(parent.date))
                .categories.erase(dates[static_cast<std::size_t>(parent.date)].categories.begin() + row);
        else
            leaves(parent).erase(leaves(parent).begin() + row);
    }
    // The mirror dropped its row when the removal was announced; by now the tree must have dropped
    // its own, so the counts have to agree again.
    void removed() override { end(pending_.parent); }
    void about_to_move(tree_place parent, int from, int to) override {
        begin(parent);
        ASSERT_LT(from, rows_of(parent));
        ASSERT_LT(to, rows_of(parent));
        EXPECT_NE(from, to);
        pending_ = {parent, from};
        // The target is the row where the item ends up, counted after it was taken out: moving row
        // 0 of a, b, c, d to 2 first leaves b, c, d and then gives b, c, a, d.
        const auto move = [&](auto& list) {
            auto item = std::move(list[static_cast<std::size_t>(from)]);
            list.erase(list.begin() + from);
            list.insert(list.begin() + to, std::move(item));
        };
        if (parent.date < 0)
            move(dates);
        else
            move(dates.at(static_cast<std::size_t>(parent.date)).categories);
        EXPECT_LT(parent.category, 0) << "only dates and categories move";
    }
    void moved() override { end(pending_.parent); }
    // The mirror keeps no line texts, so there is nothing to update here; the place is checked and
    // the call counted, so that a test can tell such changes were told at all.
    void changed(tree_place parent, int row) override {
        ASSERT_GE(parent.category, 0);
        EXPECT_LT(row, rows_of(parent));
        ++changes;
    }

    // Line indexes at from and after it moved by `by`, as the statement's did.
    void shift(int from, int by) {
        for (auto& date : dates)
            for (auto& category : date.categories)
                for (int& line : category.lines)
                    if (line >= from) line += by;
    }

    // Gives the mirror the same type as the tree's snapshot, so that outline and shape can flatten
    // both and a failure lists the rows that differ.
    [[nodiscard]] std::vector<tree_root> as_roots() const {
        std::vector<tree_root> roots;
        for (const auto& date : dates) {
            tree_root& root = roots.emplace_back();
            root.text = date.text;
            for (const auto& category : date.categories) root.categories.push_back({category.text, category.lines});
        }
        return roots;
    }

    std::vector<date_rows> dates;
    int changes = 0;

private:
    struct pending {
        tree_place parent;
        int row = 0;
    };

    // Takes an id and not a row: callers turn a row into an id first, through date_at or the
    // date's list of categories.
    date_rows copy_date(int id) const {
        date_rows out{std::string(tree_.date(id).text), {}};
        for (const int c : tree_.categories_of(id)) out.categories.push_back(copy_category(c));
        return out;
    }
    category_rows copy_category(int id) const {
        const std::span<const int> lines = tree_.lines_of(id);
        return {std::string(tree_.category(id).text), std::vector<int>(lines.begin(), lines.end())};
    }

    // Uses at, so a place the mirror does not have throws and fails the test where it was told,
    // instead of writing to another row's memory.
    std::vector<int>& leaves(tree_place parent) {
        return dates.at(static_cast<std::size_t>(parent.date))
            .categories.at(static_cast<std::size_t>(parent.category))
            .lines;
    }
    int rows_of(tree_place parent) const {
        if (parent.date < 0) return static_cast<int>(dates.size());
        const auto& date = dates.at(static_cast<std::size_t>(parent.date));
        if (parent.category < 0) return static_cast<int>(date.categories.size());
        return static_cast<int>(date.categories.at(static_cast<std::size_t>(parent.category)).lines.size());
    }
    // Counts the same rows as rows_of, but in the tree itself, going from row to id at each level;
    // begin and end compare the two.
    int tree_rows_of(tree_place parent) const {
        if (parent.date < 0) return tree_.date_count();
        const std::span<const int> categories = tree_.categories_of(tree_.date_at(parent.date));
        if (parent.category < 0) return static_cast<int>(categories.size());
        return static_cast<int>(tree_.lines_of(entry(categories, static_cast<std::size_t>(parent.category))).size());
    }
    // Before a change the tree is still as the mirror is; after it, they agree again.
    void begin(tree_place parent) {
        ASSERT_EQ(tree_rows_of(parent), rows_of(parent));
        // The depth is 1 between an announcement and its completion. A second announcement before
        // the first is completed would make it 2, and would also overwrite pending_.
        ++depth_;
        EXPECT_EQ(depth_, 1) << "changes do not nest";
    }
    void end(tree_place parent) {
        --depth_;
        // Only the number of rows is compared here; a wrong order or a wrong text shows when the
        // whole outlines are compared after the step.
        EXPECT_EQ(tree_rows_of(parent), rows_of(parent));
    }

    const statement_tree& tree_;
    pending pending_;
    int depth_ = 0;
};

std::vector<std::string> outline(const std::vector<tree_root>& roots) {
    std::vector<std::string> out;
    for (const auto& root : roots) {
        out.push_back(root.text);
        for (const auto& category : root.categories) {
            out.push_back("> " + category.text);
            for (int line : category.lines) out.push_back(">> " + std::to_string(line));
        }
    }
    return out;
}

// Dates and categories with the number of lines under each: what a view shows without the lines'
// indexes.
std::vector<std::string> shape(const std::vector<tree_root>& roots) {
    std::vector<std::string> out;
    for (const auto& root : roots) {
        out.push_back(root.text);
        for (const auto& category : root.categories)
            out.push_back("> " + category.text + " " + std::to_string(category.lines.size()));
    }
    return out;
}

class incremental_test : public analysis_test, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The format is set first because the tree's date texts follow it, and it has to stay in
        // force through the whole test; the optional lets it be made here from the test's
        // parameter.
        format_guard.emplace('.', GetParam());
        write_settings("[Categories]\ncategory1=Food\ncategory2=Rent\ncategory3=\ncategory4=Salary\ncategory5=Car\n" +
                       vehicles_ini({{"House", "0.25", "1000", "1100"}, {"Bank", "0.5", "200", "230"}}));
    }

    // A line of one of about forty days, so that edits move lines between dates that exist,
    // new dates and dates that go.
    statement_line random_line() {
        // The names mix configured categories with the empty one, "undefined", one that differs
        // from another only in case, and "Zoo", which the settings above do not have.
        static const char* const names[] = {"Food", "Rent", "", "undefined", "food", "Car", "Salary", "Zoo"};
        statement_line line;
        line.set_date(encode_date(2007, 1, 1) + static_cast<double>(random() % 40));
        // Amounts of cents, now and then of tenths of a cent, so that the order of the sums shows.
        const double cents = static_cast<double>(static_cast<int>(random() % 200001) - 120000);
        line.set_amount(random() % 9 == 0 ? cents / 1000 : cents / 100);
        line.line_category().set_name(names[random() % std::size(names)]);
        line.set_description("line " + std::to_string(random() % 1000));
        if (random() % 5 == 0) line.set_comment("note");
        return line;
    }
    // The count must be above zero, since it is the divisor; callers test for an empty statement
    // first.
    int random_index(int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); }

    // The fresh workspace over a copy of the lines, with the same exclusions, fully refreshed.
    void compare(const std::string& what) {
        // The mirror is held against the kept tree, and the overload below holds that tree against
        // a fresh build, so a change that was made rightly but told wrongly fails here and not
        // there.
        EXPECT_EQ(outline(mirror->as_roots()), outline(workspace.tree().snapshot())) << what;
        compare(workspace, budget, projection, advice, what);
    }
    // The parameters hide the fixture's members of the same names, so the same checks serve both
    // the fixture's own workspace and the one inside a session.
    void compare(const statement_workspace& workspace, const recording_chart& budget, const recording_chart& projection,
                 const recording_text& advice, const std::string& what) {
        const bank_statement& lines = *workspace.statement();
        EXPECT_EQ(outline(workspace.tree().snapshot()), outline(build_statement_tree(lines))) << what;

        // The fresh workspace gets lines of its own, so nothing it works out can reach the
        // statement under test.
        auto copy = std::make_unique<test_statement>();
        for (const statement_line& line : lines.lines()) copy->add_line(line);
        fresh.replace_statement(std::move(copy), fresh_budget, fresh_projection, fresh_advice);
        // Names are only added here, so this relies on replace_statement leaving no exclusions
        // from the comparison before; a name removed in the live workspace would otherwise still
        // count in the fresh one.
        for (const std::string& name : workspace.the_projector().exclusions())
            fresh.the_projector().add_exclusion(name);
        fresh.refresh();
        expect_same_points(budget, fresh_budget, what + ", budget");
        expect_same_points(projection, fresh_projection, what + ", projection");
        EXPECT_EQ(advice.recorded(), fresh_advice.recorded()) << what;
        // The kept sum is compared through bits and with no tolerance, so adding and taking away
        // line by line must give the very number that summing the whole statement gives.
        EXPECT_EQ(bits(workspace.sums().expense()), bits(lines.expense_total())) << what;
    }

    std::optional<regional_guard> format_guard;
    std::mt19937 random{20261221};
    // Made by the tests and not with the fixture, because it copies the tree in its constructor
    // and so needs the tree built first.
    std::unique_ptr<mirror_listener> mirror;
    statement_workspace fresh{settings};
    recording_chart fresh_budget;
    recording_chart fresh_projection;
    recording_text fresh_advice;
};

TEST_P(incremental_test, edits_undos_and_exclusions_give_what_a_full_rebuild_gives) {
    std::vector<line_entry> none;
    load(none);
    // These lines go straight into the statement without telling the workspace, so the full
    // rebuild and refresh that follow are needed before any single edit can be told.
    for (int i = 0; i < 150; ++i) statement().add_line(random_line());
    workspace.rebuild_tree();
    workspace.refresh();
    mirror = std::make_unique<mirror_listener>(workspace.tree());
    workspace.set_tree_listener(mirror.get());

    // Each change of the statement, told to the workspace, and how to undo it.
    struct undo_step {
        std::function<void()> undo;
        std::string what;
    };
    // Steps must be undone last first: each holds an index that is right only for the statement as
    // its change left it. The closures capture by value, because the lines and indexes they use
    // end with the step that made them.
    std::vector<undo_step> undos;
    // The statement changes first and the workspace hears of it after, since it is told only the
    // index and has to find the new line already there.
    const auto change_line = [&](int index, const statement_line& to) {
        statement().line_at(index) = to;
        workspace.line_changed(index);
    };
    const auto insert_line = [&](int index, const statement_line& line) {
        mirror->shift(index, 1);
        // lines() gives a const list, so the constness is cast away to put a line at any index;
        // undoing a removal needs this, as the line must return to where it was.
        auto& lines = const_cast<line_list&>(statement().lines());
        lines.insert(lines.begin() + index, line);
        workspace.line_inserted(index);
    };
    const auto remove_line = [&](int index) {
        statement().remove_line(statement().line_at(index));
        workspace.line_removed(index);
        mirror->shift(index + 1, -1);
    };

    const std::vector<std::string> exclusion_names = {"Food", "Rent", "Salary", "food", "", "Zoo"};
    for (int step = 0; step < 2500; ++step) {
        const int count = statement().line_count();
        // Of twenty kinds, six categorise, two comment, three edit, two add, two remove, three
        // undo and one changes an exclusion. An empty statement fails the tests on count, so kinds
        // 0 to 10 fall through to adding a line.
        const unsigned kind = random() % 20;
        std::string what = "step " + std::to_string(step) + ": ";
        if (kind < 6 && count > 0) {
            // Categorise one line, or several before one render, as a multi-line edit does.
            const int lines = random() % 4 == 0 ? 1 + random_index(5) : 1;
            for (int k = 0; k < lines; ++k) {
                const int index = random_index(count);
                statement_line before = statement().line_at(index);
                statement_line after = before;
                // A whole random line is made only for its category name. It may be the name the
                // line already has, so an edit that changes nothing is tried as well.
                after.line_category().set_name(random_line().line_category().name());
                change_line(index, after);
                undos.push_back({[=] { change_line(index, before); }, "categorise"});
            }
            what += "categorise";
        } else if (kind < 8 && count > 0) {
            const int index = random_index(count);
            statement_line before = statement().line_at(index);
            statement_line after = before;
            after.set_comment(random() % 3 == 0 ? std::string() : "comment " + std::to_string(step));
            change_line(index, after);
            undos.push_back({[=] { change_line(index, before); }, "comment"});
            what += "comment";
        } else if (kind < 11 && count > 0) {
            const int index = random_index(count);
            statement_line before = statement().line_at(index);
            statement_line after = random_line();
            if (random() % 2) after.set_date(before.date());  // edits that keep the date too
            change_line(index, after);
            undos.push_back({[=] { change_line(index, before); }, "edit"});
            what += "edit";
        } else if (kind < 13) {
            insert_line(count, random_line());
            undos.push_back({[=] { remove_line(count); }, "add"});
            what += "add";
        } else if (kind < 15 && count > 0) {
            const int index = random_index(count);
            statement_line before = statement().line_at(index);
            remove_line(index);
            undos.push_back({[=] { insert_line(index, before); }, "remove"});
            what += "remove";
        } else if (kind < 18 && !undos.empty()) {
            // Undo, once or a few times in a row.
            for (int k = 1 + random_index(3); k > 0 && !undos.empty(); --k) {
                what += "undo " + undos.back().what + " ";
                // Called before pop_back, because the function lives in the element that pop_back
                // destroys.
                undos.back().undo();
                undos.pop_back();
            }
        } else if (kind < 19) {
            projector& the_projector = workspace.the_projector();
            const std::string& name = exclusion_names[random() % exclusion_names.size()];
            // A name may be added twice or removed without having been added; both must do the
            // same to the live projector as to the list of exclusions copied into the fresh one.
            // No line changes, so this is not kept among the undos.
            if (random() % 2)
                the_projector.add_exclusion(name);
            else
                the_projector.remove_exclusion(name);
            what += "exclusion " + name;
        } else if (count > 0 && random() % 10 == 0) {
            // Now and then all lines go and come back, with a full rebuild each time.
            undos.clear();
            statement().clear_lines();
            for (int i = 0; i < 100 + random_index(100); ++i) statement().add_line(random_line());
            workspace.rebuild_tree();
            workspace.refresh();
            mirror->copy_all();
            what += "rebuild";
        } else {
            continue;
        }
        // Only render is called on the live workspace, where the fresh one is fully refreshed:
        // what is compared is therefore the result kept up to date by the edits told since the
        // last render.
        workspace.render();
        compare(what);
        // Stops at the first step that fails, since the states stay apart from there on and each
        // later step would report the same difference again.
        if (HasFailure()) break;
    }
    EXPECT_GT(mirror->changes, 0);
}

// The same through the session's edits, undos and redos, each followed by what it says it changed.
TEST_P(incremental_test, session_edits_followed_by_what_they_say_they_changed) {
    recording_chart session_budget;
    recording_chart session_projection;
    recording_text session_advice;
    statement_session session(session_budget, session_projection, session_advice);
    session.settings().load();
    bank_statement& lines = session.replace(std::make_unique<test_statement>());
    for (int i = 0; i < 150; ++i) lines.add_line(random_line());
    statement_workspace& live = session.workspace();
    live.rebuild_tree();
    session.refresh();
    mirror = std::make_unique<mirror_listener>(live.tree());
    live.set_tree_listener(mirror.get());

    int followed = 0;
    for (int step = 0; step < 1500; ++step) {
        const int count = lines.line_count();
        // Zero stands in for an empty statement and is not used then: each branch that takes an
        // index also asks for lines.
        const int index = count > 0 ? random_index(count) : 0;
        const unsigned kind = random() % 16;
        std::string what = "step " + std::to_string(step) + ": ";
        // Stays as default-made when only an exclusion changes, since no line is touched; follow
        // is asked about it all the same.
        statement_change change;
        if (kind < 4 && count > 0) {
            change = session.set_category(index, random_line().line_category().name());
            what += "categorise";
        } else if (kind < 5 && count > 0) {
            change = session.set_comment(index, random() % 2 ? "a comment" : "");
            what += "comment";
        } else if (kind < 7) {
            change = session.add_line(random_line());
            what += "add";
        } else if (kind < 8 && count > 0) {
            change = session.replace_line(index, random_line());
            what += "edit";
        } else if (kind < 9 && count > 0) {
            change = session.remove_line(index);
            what += "remove";
        } else if (kind < 12) {
            change = session.undo();
            what += "undo";
        } else if (kind < 14) {
            change = session.redo();
            what += "redo";
        } else if (kind < 15 && count > 2) {
            // Several lines in one step, as a multi-line edit makes them.
            statement_session::compound_edit edit(session, "Categorise");
            for (int k = 0; k < 3; ++k) session.set_category(random_index(count), random_line().line_category().name());
            if (random() % 3 == 0) session.add_line(random_line());
            // Read while the compound edit is still open, after its last change, so that it covers
            // the three categories and the line that may have been added.
            change = edit.change();
            what += "compound";
        } else {
            session.set_excluded(random() % 2 ? "Food" : "Salary", random() % 2 == 0);
            what += "exclusion";
        }
        // When follow says no, the change could not be applied step by step, so the tree is
        // rebuilt, everything refreshed and the mirror copied anew; otherwise a render has to be
        // enough.
        if (live.follow(change)) {
            ++followed;
            live.render();
        } else {
            live.rebuild_tree();
            session.refresh();
            mirror->copy_all();
        }
        // Compared by shape because shift is not called in this test: after a line is added or
        // removed inside the statement, the mirror's indexes may be out of date while its rows and
        // counts must still be right.
        EXPECT_EQ(shape(mirror->as_roots()), shape(live.tree().snapshot())) << what;
        compare(live, session_budget, session_projection, session_advice, what);
        if (HasFailure()) break;
    }
    // Makes sure that most of the 1500 steps went the incremental way; if follow refused them, the
    // rebuilds would make the comparisons pass without testing it.
    EXPECT_GT(followed, 1000);
}

// The second format has no year, yet each day keeps a text of its own: the random dates run over
// 40 days, from 1 January to 9 February 2007.
INSTANTIATE_TEST_SUITE_P(date_formats, incremental_test, ::testing::Values("yyyy/MM/dd", "dd/MM"));

// The order a fresh build gives follows the first line of each date and category, so taking out
// or putting in a first line moves its rows.
TEST(statement_tree_edits, first_lines_decide_the_order_of_dates_and_categories) {
    regional_guard regional('.', "yyyy/MM/dd");
    auto statement = make_statement(
        {{2007, 1, 1, -1, "Food"}, {2007, 1, 2, -2, "Rent"}, {2007, 1, 1, -3, "Car"}, {2007, 1, 1, -4, "Food"}});
    statement_tree tree;
    tree.rebuild(*statement);
    mirror_listener mirror(tree);
    tree.set_listener(&mirror);
    // Three trees must agree with the expected rows: the one kept by edits, a fresh build, and the
    // mirror that knows only what it was told.
    const auto check = [&](const std::vector<std::string>& expected) {
        EXPECT_EQ(outline(tree.snapshot()), expected);
        EXPECT_EQ(outline(build_statement_tree(*statement)), expected);
        EXPECT_EQ(outline(mirror.as_roots()), expected);
    };
    // Line 0 goes to Car: Car's first line is now 0, so it comes before Food.
    statement->line_at(0).line_category().set_name("Car");
    tree.line_changed(*statement, 0);
    check({"2007/01/01", "> Car", ">> 0", ">> 2", "> Food", ">> 3", "2007/01/02", "> Rent", ">> 1"});
    // Every line of 1 January moves to the 3rd: that date goes, and the 3rd, whose first line is
    // line 0, comes first.
    for (const int i : {0, 2, 3}) {
        statement->line_at(i).set_date(encode_date(2007, 1, 3));
        tree.line_changed(*statement, i);
    }
    check({"2007/01/03", "> Car", ">> 0", ">> 2", "> Food", ">> 3", "2007/01/02", "> Rent", ">> 1"});
    // Removing line 0 shifts the indexes; the 3rd's first line is now after the 2nd's.
    statement->remove_line(statement->line_at(0));
    tree.line_removed(0);
    mirror.shift(1, -1);
    check({"2007/01/02", "> Rent", ">> 0", "2007/01/03", "> Car", ">> 1", "> Food", ">> 2"});
}

// A search's view over the kept tree, against a fresh build filtered line by line: random texts
// typed, widened and narrowed, between random edits of the lines, their insertion and removal.
class search_view_test : public ::testing::TestWithParam<unsigned> {};

TEST_P(search_view_test, filtered_views_of_the_kept_tree_agree_with_a_fresh_build) {
    regional_guard regional('.', "yyyy/MM/dd");
    std::mt19937 random(GetParam());
    static const char* const words[] = {"Woolworths", "spar", "TAXI", "café", "Müller", "pos purchase", "fee"};
    static const char* const names[] = {"Food", "undefined", "Transport", "Café"};
    const auto pick = [&](const auto& list) { return list[random() % std::size(list)]; };
    const auto random_line = [&] {
        statement_line line;
        line.set_date(encode_date(2007, 1, 1) + static_cast<double>(random() % 30));
        line.set_amount(-static_cast<double>(random() % 10000) / 100);
        line.set_description(std::string(pick(words)) + " " + std::to_string(random() % 40));
        line.line_category().set_name(pick(names));
        if (random() % 4 == 0) line.set_comment(std::string("Note ") + pick(words));
        return line;
    };
    auto statement = make_statement({});
    for (int i = 0; i < 200; ++i) statement->add_line(random_line());
    statement_tree tree;
    tree.rebuild(*statement);

    // What the search should show: a full build, each line's three texts tested on their own.
    const auto expected = [&](const std::string& needle) {
        std::vector<tree_root> roots = build_statement_tree(*statement);
        const auto holds = [&](int index) {
            const statement_line& line = statement->line_at(index);
            // Each text is searched by itself, so a needle cannot match across the end of one and
            // the start of the next. The needle is not lowered here, so it must come in already
            // passed through search_lower.
            for (const std::string_view text : {line.description(), line.comment_view(), line.line_category().name()})
                if (search_lower(text).find(needle) != std::string::npos) return true;
            return false;
        };
        // Emptying goes from the inside out: lines first, then categories left without lines, then
        // dates left without categories. A date tested earlier would still count categories that
        // are about to go.
        for (tree_root& root : roots) {
            for (tree_category& c : root.categories) std::erase_if(c.lines, [&](int l) { return !holds(l); });
            std::erase_if(root.categories, [](const tree_category& c) { return c.lines.empty(); });
        }
        std::erase_if(roots, [](const tree_root& root) { return root.categories.empty(); });
        return roots;
    };

    static const char* const typed[] = {"w", "wo", "wool", "SPAR 1", "caf", "café", "ü", "note", "note t", "od", "1",
                                        "12", "e", "zzz", "x", "fee 3",
                                        // held by category names alone
                                        "transp", "undef"};
    std::string needle = "w";
    std::vector<int> results = tree.search().matches(needle);
    filtered_tree view;
    for (int step = 0; step < 1500; ++step) {
        const int count = statement->line_count();
        const unsigned kind = random() % 8;
        const std::string what = "step " + std::to_string(step) + " '" + needle + "'";
        if (kind < 3 && count > 0) {
            const int index = static_cast<int>(random() % static_cast<unsigned>(count));
            statement_line& line = statement->line_at(index);
            switch (random() % 4) {
            case 0: line.line_category().set_name(pick(names)); break;
            case 1: line.set_comment(random() % 3 ? std::string("Note ") + pick(words) + " long enough" : ""); break;
            case 2: line.set_description(std::string(pick(words)) + " and " + pick(words)); break;
            default: line = random_line(); break;
            }
            tree.line_changed(*statement, index);
            results = tree.search().matches(needle);
        } else if (kind < 4) {
            // One more than the count is allowed, so a line can also go at the end, and the
            // divisor is never zero; an empty statement gets its lines back this way.
            const int index = static_cast<int>(random() % static_cast<unsigned>(count + 1));
            auto& lines = const_cast<line_list&>(statement->lines());
            lines.insert(lines.begin() + index, random_line());
            tree.line_inserted(*statement, index);
            // Matched again at once, because the results are line indexes and those at or behind
            // the new line have moved by one.
            results = tree.search().matches(needle);
        } else if (kind < 5 && count > 0) {
            const int index = static_cast<int>(random() % static_cast<unsigned>(count));
            statement->remove_line_at(index);
            tree.line_removed(index);
            results = tree.search().matches(needle);
        } else {
            // Typed further (the last results narrowed) or another text (matched afresh).
            const std::string next = search_lower(pick(typed));
            // Narrowing is right only when the new text contains the old one anywhere in it: each
            // line that holds "fee 3" also holds "e", so nothing outside the earlier results can
            // match. Both ways are run and must give the same lines.
            if (next.find(needle) != std::string::npos) {
                const std::vector<int> narrowed = tree.search().matches(next, results);
                results = tree.search().matches(next);
                EXPECT_EQ(narrowed, results) << what << " to '" << next << "'";
            } else {
                results = tree.search().matches(next);
            }
            needle = next;
        }
        // One view is used for all steps, so rows left from an earlier, wider search would show in
        // the outline.
        view.assign(tree, results);
        EXPECT_EQ(outline(view.snapshot(tree)), outline(expected(needle))) << what;
        EXPECT_EQ(outline(tree.snapshot()), outline(build_statement_tree(*statement))) << what;
        std::optional<std::pair<int, int>> undefined;
        const std::vector<tree_root> shown = view.snapshot(tree);
        // Both loops stop at the first hit, so this is the first place in display order, as date
        // row and category row within the filtered view; it stays empty when no such category is
        // shown.
        for (std::size_t r = 0; r < shown.size() && !undefined; ++r)
            for (std::size_t c = 0; c < shown[r].categories.size() && !undefined; ++c)
                if (shown[r].categories[c].text == "undefined")
                    undefined = std::pair{static_cast<int>(r), static_cast<int>(c)};
        EXPECT_EQ(view.first_named(tree, "undefined"), undefined) << what;
        for (int row = 0; row < tree.date_count(); ++row) {
            const statement_tree::date_group& date = tree.date(tree.date_at(row));
            std::size_t under = 0;
            for (const int c : date.categories) under += tree.category(c).lines.size();
            // A date keeps a line count of its own beside its categories' lists, so each edit has
            // to update both; this adds up the lists and compares.
            EXPECT_EQ(static_cast<std::size_t>(date.lines), under) << what << " date " << date.text;
        }
        for (const int line : results) {
            const auto place = view.place_of(tree, line);
            // An ASSERT, since the place is dereferenced next. Looking up the line at that place
            // must lead back to the same line, so the two directions agree for every result.
            ASSERT_TRUE(place) << what;
            EXPECT_EQ(view.lines(place->first)[static_cast<std::size_t>(place->second)], line) << what;
        }
        if (HasFailure()) break;
    }
}

// Each seed gives a different run of edits and searches, and the same one every time, so a failure
// can be repeated by its seed.
INSTANTIATE_TEST_SUITE_P(seeds, search_view_test, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace lumvex::testing
