/*
 * Loads a statement, routes edits of its lines through an undo stack, and saves it again. A load
 * builds and converts the new statement apart; replace() then drops the old edits and swaps it
 * into the workspace, which ends the life of references into the old one. Each edit method wraps
 * its work in a command for perform(), which pushes it as an undo step or adds it to the compound
 * edit that is open. The exclusions belong to the session, which hands them to the projector again
 * after every swap.
 */
#include "analysis/statement_session.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "analysis/advisor.h"
#include "statement/camt_statement.h"
#include "statement/ofx_statement.h"
#include "statement/qif_statement.h"
#include "analysis/learned_suggestions.h"
#include "analysis/projector.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/locations.h"
#include "platform/read_file.h"
#include "platform/safe_file.h"
#include "platform/today.h"
#include "statement/categorised_file.h"
#include "statement/custom_statement.h"
#include "statement/standard_statement.h"

namespace lumvex {

// The workspace is built on settings_, which is declared before it and so already exists at this
// point.
statement_session::statement_session(chart_port& budget_chart, chart_port& projector_chart, text_port& advice_box)
    : budget_chart_(budget_chart), projector_chart_(projector_chart), advice_box_(advice_box), workspace_(settings_) {}

statement_session::~statement_session() = default;

// Must run while the old statement still exists, so replace() and close() call it before anything
// else. Without a callback it does nothing.
void statement_session::replacing() {
    if (on_replacing_) on_replacing_();
}

// For operations that make no sense without a statement: it throws instead of returning null.
// Those that have an answer without one, such as tree() or learn(), ask the workspace directly.
bank_statement& statement_session::loaded_statement() const {
    bank_statement* statement = workspace_.statement();
    if (!statement) throw error(texts::no_statement());
    return *statement;
}

bank_statement& statement_session::replace(std::unique_ptr<bank_statement> statement) {
    replacing();
    // The edits refer to the old statement's lines: they go with it, also when the new one fails.
    compound_.reset();
    edits_.clear();
    workspace_.replace_statement(std::move(statement), budget_chart_, projector_chart_, advice_box_);
    // The exclusions can only be handed over once the new statement is in place. They go in list
    // order, and a name listed twice is added twice, so that the projector gets the same calls as
    // the list did.
    if (can_exclude())
        for (const std::string& category : exclusions_) workspace_.the_projector().add_exclusion(category);
    return loaded_statement();
}

std::string statement_session::load(statement_kind kind, const std::string& path) { return load(kind, path, {}); }

// Picks the class by kind and gives it what it must know before reading. A categorised file then
// brings its lines ready made, while every other kind goes through convert_whole(). On both ways
// replace() comes last, when reading can no longer fail.
std::string statement_session::load(statement_kind kind, const std::string& path, const exchange_choice& choice) {
    // The categorised kind is read from a path derived from the one given, so the derived path is
    // the one to test.
    check_readable(kind == statement_kind::categorised ? categorised_path_of(path) : path);
    std::unique_ptr<bank_statement> created;
    if (kind == statement_kind::custom) {
        // Under the active calibration as the settings hold it.
        auto custom = std::make_unique<custom_statement>(path);
        custom->set_calibration(settings_.calibration_part().active);
        created = std::move(custom);
    } else if (kind == statement_kind::ofx || kind == statement_kind::qif || kind == statement_kind::camt) {
        std::unique_ptr<exchange_statement> exchange;
        if (kind == statement_kind::ofx) exchange = create_ofx_statement(path);
        if (kind == statement_kind::camt) exchange = create_camt_statement(path);
        if (kind == statement_kind::qif) {
            // The date order is set while the pointer still has the QIF type; after the move into
            // exchange only the general interface is left.
            auto qif = create_qif_statement(path);
            qif->set_date_order(choice.date_order);
            exchange = std::move(qif);
        }
        exchange->choose_account(choice.account);
        created = std::move(exchange);
    } else {
        created = create_standard_statement(path);
    }
    // The standard class created above also serves categorised files, which take their name from
    // the path and skip the conversion of rows.
    if (kind == statement_kind::categorised) {
        created->set_file_name(path);
        created->load_categorised();
        // This way does not pass through convert_whole(), which sets the note otherwise, so the
        // note of an earlier load would stay behind.
        load_note_.clear();
        replace(std::move(created));
        return texts::categorised_loaded();
    }
    convert_whole(*created, kind);
    replace(std::move(created));
    return texts::uncategorised_loaded();
}

told_format statement_session::tell_format(const std::string& path) const {
    const calibration_settings& stored = settings_.calibration_part();
    // The qualified name is needed: inside the class, tell_format alone means this method and
    // hides the free function.
    return lumvex::tell_format(path, file_start(path), stored.active, stored.profile, stored.profiles);
}

std::optional<named_calibration> statement_session::offered_profile(const std::string& path) const {
    const calibration_settings& stored = settings_.calibration_part();
    const named_calibration* other = profile_offered_for(path, stored.active, stored.profile, stored.profiles);
    if (!other) return std::nullopt;
    // Returned as a copy, so the caller holds no pointer that a change of the stored profiles
    // could leave dangling.
    return *other;
}

// The calibration is set on this one statement; the active one in the settings stays as it is.
std::string statement_session::load_custom(const std::string& path, const calibration& profile) {
    check_readable(path);
    auto created = std::make_unique<custom_statement>(path);
    created->set_calibration(profile);
    convert_whole(*created, statement_kind::custom);
    replace(std::move(created));
    return texts::uncategorised_loaded();
}

// A load is all or nothing: the statement is read and converted whole before it replaces the one
// shown, so that a failure leaves that one, with its edits, as it was.
void statement_session::convert_whole(bank_statement& statement, statement_kind kind) {
    // Rows are read before they are converted, and counted against the lines before they are
    // released. Twelve rows that give no line throw, while zero rows pass the test below and load
    // as an empty statement.
    statement.read_rows();
    statement.convert_rows();
    // A file with rows that gave no line is not the statement it was taken for.
    if (statement.line_count() == 0 && statement.row_count() > 0) {
        if (kind == statement_kind::custom) throw no_custom_lines_error(statement.file_name());
        throw no_standard_lines_error(statement.file_name());
    }
    // The lines keep their texts in a store of their own: the file's bytes and rows go now,
    // before the tree, the sums and the search take their memory.
    statement.release_rows();
    // Written only after the checks above, so a file that fails them leaves the note of the last
    // good load.
    load_note_ = statement.undated_rows().empty() ? std::string() : undated_rows_text(statement.undated_rows());
}

statement_session::save_result statement_session::save_categorised() {
    const bank_statement* statement = workspace_.statement();
    if (!statement) return {texts::no_statement(), {}};
    // If writing throws, set_clean() is not reached and the changes still count as unsaved.
    // Learning follows both, so what goes wrong there is only a warning beside a save that stands.
    statement->save_categorised();
    edits_.set_clean();
    save_result result{texts::categorised_saved(), {}};
    learn_from_saved(result);
    return result;
}

void statement_session::learn_from_saved(save_result& result) const {
    for (auto& warning : learn()) result.warnings.push_back(std::move(warning));
}

std::vector<std::string> statement_session::learn() const {
    const bank_statement* statement = workspace_.statement();
    if (!statement) return {};
    // Under the categorised file's own name, so that learning it again replaces what it taught;
    // made absolute, so that the window and the report name the same file alike.
    std::error_code ec;
    // This form reports a failure through ec instead of throwing; the path as it stands is then
    // used and learning still goes ahead.
    std::filesystem::path source = std::filesystem::absolute(statement->categorised_path(), ec);
    if (ec) source = statement->categorised_path();
    if (auto message = learn_from_statement(
            learned_file_path(settings_path()), source.lexically_normal().string(), statement->lines(),
            learned_index_later_ ? learned_index_keeping::later : learned_index_keeping::now))
        return {std::move(*message)};
    return {};
}

// The exclusions are kept, since the next statement takes them on.
void statement_session::close() {
    replacing();
    compound_.reset();
    edits_.clear();
    workspace_.clear();
}

// Asks for the statement first, so that without one it throws before the edit touches anything.
// Inside a compound edit the command is applied at once and becomes a part of it; its change goes
// both to the caller and into the running change of the outermost compound_edit object.
statement_change statement_session::perform(std::unique_ptr<statement_edit> edit) {
    bank_statement& statement = loaded_statement();
    if (compound_) {
        statement_change change = compound_->apply_part(std::move(edit), statement);
        open_compound_->change_.merge(change);
        return change;
    }
    return edits_.push(std::move(edit), statement);
}

// Sorting makes the two ends enough for the range test: with 6 lines, {5, 2, 5} becomes {2, 5} and
// passes, while {2, 6} throws for 6. If both ends are out of range, the negative one is reported.
// An empty set passes.
std::vector<int> statement_session::checked_lines(const std::vector<int>& lines) const {
    const int count = loaded_statement().line_count();
    std::vector<int> sorted = lines;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (!sorted.empty() && (sorted.front() < 0 || sorted.back() >= count))
        throw list_index_error(sorted.front() < 0 ? sorted.front() : sorted.back());
    return sorted;
}

template <class edit_one>
statement_change statement_session::edit_lines(std::vector<int> lines, std::string_view text, edit_one edit,
                                               bool one_alone) {
    // A single line needs no compound, as its edit is already one step. A caller that wants the
    // step to bear the given text even then passes false for one_alone.
    if (lines.size() == 1 && one_alone) return edit(lines.front());
    // One step for all of them; the change is gathered here, since one made inside another
    // compound edit joins that one.
    statement_change change;
    // An empty list gets here too, but a compound without parts is dropped when it ends, so no
    // step is left. If an edit throws midway, the destructor still keeps the earlier ones as one
    // step.
    compound_edit all(*this, std::string(text));
    for (const int line : lines) change.merge(edit(line));
    change.tidy();
    return change;
}

statement_change statement_session::set_category(const std::vector<int>& lines, std::string_view name) {
    return edit_lines(checked_lines(lines), texts::categorise_edit(),
                      [&](int line) { return set_category(line, name); });
}

statement_change statement_session::set_comment(const std::vector<int>& lines, std::string_view comment) {
    return edit_lines(checked_lines(lines), texts::comment_edit(),
                      [&](int line) { return set_comment(line, comment); });
}

statement_change statement_session::remove_lines(const std::vector<int>& lines) {
    // From the last, so that every index still names its line.
    std::vector<int> chosen = checked_lines(lines);
    std::reverse(chosen.begin(), chosen.end());
    return edit_lines(std::move(chosen), texts::remove_edit(), [&](int line) { return remove_line(line); });
}

// Groups the choices by category before handing them on as one list: 7 Food, 3 Rent, 2 Food
// becomes 2 Food, 7 Food, 3 Rent.
statement_change statement_session::categorise_chosen(const std::vector<category_choice>& choices) {
    if (choices.empty()) return {};
    // Opened before set_categories() opens its own compound, which then joins this one, so the
    // text here is used and not the one given there.
    compound_edit edit(*this, texts::categorise_undefined_edit());
    // A list of pairs searched from the front, not a sorted map, keeps the categories in the order
    // they first come.
    std::vector<std::pair<std::string, std::vector<int>>> by_category;
    for (const category_choice& c : choices) {
        auto at = std::find_if(by_category.begin(), by_category.end(),
                               [&](const auto& entry) { return entry.first == c.category; });
        if (at == by_category.end()) at = by_category.insert(by_category.end(), {c.category, {}});
        at->second.push_back(c.line);
    }
    // Each category's lines in their order, each once, as set_category of a set of lines takes them.
    std::vector<line_category_choice> lines;
    lines.reserve(choices.size());
    for (auto& [category, chosen] : by_category) {
        std::sort(chosen.begin(), chosen.end());
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
        for (const int line : chosen) lines.push_back({line, category});
    }
    set_categories(std::move(lines));
    return edit.change();
}

statement_change statement_session::set_categories(std::vector<line_category_choice> lines) {
    // Every index is tested before anything is applied. Unlike checked_lines(), this neither sorts
    // nor drops duplicates; the order given is handed on as it is.
    const int count = loaded_statement().line_count();
    for (const line_category_choice& l : lines)
        if (l.line < 0 || l.line >= count) throw list_index_error(l.line);
    if (lines.empty()) return {};
    // One step of its own, or a part of the compound edit it is made in.
    compound_edit all(*this, texts::categorise_edit());
    return perform(make_categorise_lines_edit(std::move(lines)));
}

bool statement_session::carries_category(std::string_view name) const {
    const bank_statement* statement = workspace_.statement();
    if (!statement) return false;
    return std::any_of(statement->lines().begin(), statement->lines().end(),
                       [&](const statement_line& line) { return line.line_category().name() == name; });
}

// Finds the new name of every line before the first edit is made, so renames do not chain: with A
// to B and B to C, a line in A ends in B, not in C.
statement_change statement_session::rename_categories(const std::vector<renamed_category>& renames) {
    const bank_statement& statement = loaded_statement();
    std::vector<int> lines;
    // Runs parallel to lines, one name for each index, and points into renames, which outlives the
    // edits.
    std::vector<const std::string*> names;
    for (int i = 0; i < statement.line_count(); ++i) {
        const std::string_view name = statement.lines()[static_cast<std::size_t>(i)].line_category().name();
        const auto rename =
            std::find_if(renames.begin(), renames.end(), [&](const renamed_category& r) { return r.from == name; });
        if (rename == renames.end()) continue;
        lines.push_back(i);
        names.push_back(&rename->to);
    }
    // Counts along as edit_lines() visits the lines in the order given, which pairs each line with
    // its own name. Sorting or dropping lines in edit_lines() would break that pairing.
    std::size_t next = 0;
    // A rename is a step of its own, also of one line.
    return edit_lines(
        lines, texts::rename_edit(), [&](int line) { return set_category(line, *names[next++]); }, false);
}

double statement_session::total_of(std::vector<int> lines) const {
    const bank_statement& statement = loaded_statement();
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    double total = 0;
    for (const int line : lines) total += statement.line_at(line).amount();
    return total;
}

// An empty result can mean no statement, no lines, differing comments, or a shared comment that is
// itself empty; callers cannot tell these apart.
std::string statement_session::shared_comment(const std::vector<int>& lines) const {
    const bank_statement* statement = workspace_.statement();
    if (!statement || lines.empty()) return {};
    const std::string& first = statement->line_at(lines.front()).comment();
    for (const int line : lines)
        if (statement->line_at(line).comment() != first) return {};
    return first;
}

statement_change statement_session::set_category(int line, std::string_view name) {
    return perform(make_categorise_edit(line, name));
}

statement_change statement_session::set_comment(int line, std::string_view comment) {
    return perform(make_comment_edit(line, comment));
}

statement_change statement_session::add_line(const statement_line& line) { return perform(make_add_edit(line)); }

statement_change statement_session::replace_line(int line, const statement_line& with) {
    return perform(make_replace_edit(line, with));
}

statement_change statement_session::remove_line(int line) { return perform(make_remove_edit(line)); }

// Goes through perform() like other edits, so emptying the statement can be undone. The date is
// joined without padding: 5 March 2024 gives custom_532024.
statement_change statement_session::clear() {
    const civil_date d = decode_date(today());
    return perform(
        make_clear_edit("custom_" + std::to_string(d.day) + std::to_string(d.month) + std::to_string(d.year)));
}

// outer_ is settled before compound_ is set, so only the first object alive opens a compound; one
// made inside it does nothing here and its text is dropped.
statement_session::compound_edit::compound_edit(statement_session& session, std::string text)
    : session_(session), outer_(!session.compound_) {
    if (!outer_) return;
    session_.compound_ = std::make_unique<compound_statement_edit>(std::move(text));
    // perform() merges each change into this object through the pointer, so the destructor has to
    // clear it.
    session_.open_compound_ = this;
}

statement_session::compound_edit::~compound_edit() {
    if (!outer_) return;
    // Taken out of the session first, so that no compound is open when the stack gets the step. It
    // is null if replace() or close() dropped it meanwhile, and an empty one is not kept, since
    // undoing it would do nothing.
    std::unique_ptr<compound_statement_edit> made = std::move(session_.compound_);
    session_.open_compound_ = nullptr;
    if (made && !made->empty()) session_.edits_.keep(std::move(made));
}

statement_change statement_session::undo() {
    // Returns before loaded_statement() could throw, so undo without a statement is an empty
    // change and not an error.
    if (!can_undo()) return {};
    return edits_.undo(loaded_statement());
}

statement_change statement_session::redo() {
    if (!can_redo()) return {};
    return edits_.redo(loaded_statement());
}

bool statement_session::is_excluded(std::string_view category) const {
    return std::find(exclusions_.begin(), exclusions_.end(), category) != exclusions_.end();
}

// The list may hold a name more than once: after Food is excluded twice, including it once still
// leaves it excluded.
void statement_session::set_excluded(const std::string& category, bool excluded) {
    if (excluded) {
        exclusions_.push_back(category);
    } else {
        const auto at = std::find(exclusions_.begin(), exclusions_.end(), category);
        // A name that is not in the list changes nothing, and the projector is not asked either.
        if (at == exclusions_.end()) return;
        exclusions_.erase(at);
    }
    // Without a statement only the list changes; replace() hands it to the projector later.
    if (!can_exclude()) return;
    if (excluded)
        workspace_.the_projector().add_exclusion(category);
    else
        workspace_.the_projector().remove_exclusion(category);
}

void statement_session::clear_exclusions() {
    exclusions_.clear();
    if (can_exclude()) workspace_.the_projector().clear_exclusions();
}

shown_tree statement_session::tree() const {
    shown_tree shown;
    if (const bank_statement* statement = workspace_.statement()) {
        shown.roots = build_statement_tree(*statement);
        shown.currency = settings_.currency();
    }
    return shown;
}

std::string statement_session::leaf_text(const statement_line& line, std::string_view currency) {
    return tree_leaf_label(line, format_money(currency, line.amount()));
}

std::vector<std::string> statement_session::tree_text() const { return tree_text(tree(), workspace_.statement()); }

// The tree holds indexes, not lines, so it must have been built from this same statement with no
// line added or removed since.
std::vector<std::string> statement_session::tree_text(const shown_tree& tree, const bank_statement* statement) {
    std::vector<std::string> out;
    if (!statement) return out;
    for (const tree_root& root : tree.roots) {
        out.push_back(root.text);
        for (const tree_category& category : root.categories) {
            out.push_back("  " + category.text);
            for (const int index : category.lines)
                out.push_back("    " + leaf_text(statement->line_at(index), tree.currency));
        }
    }
    return out;
}

std::optional<std::pair<int, int>> statement_session::first_undefined(const statement_tree& tree,
                                                                      const filtered_tree* shown) {
    // A filtered tree is searched by itself, because the rows returned must be those on show.
    if (shown) return shown->first_named(tree, bank_statement::undefined_name);
    for (int r = 0; r < tree.date_count(); ++r) {
        // These are the tree's category numbers, while the result counts rows under the date: if
        // date row 2 has categories {7, 9} and 9 is the undefined one, the result is (2, 1).
        const std::span<const int> categories = tree.categories_of(tree.date_at(r));
        for (std::size_t c = 0; c < categories.size(); ++c)
            if (tree.category(categories[c]).text == bank_statement::undefined_name)
                return std::pair{r, static_cast<int>(c)};
    }
    return std::nullopt;
}

std::string statement_session::advice_file_text() const {
    std::string content;
    for (const std::string& line : advice_box_.lines()) {
        content += line;
        content += "\r\n";
    }
    return content;
}

// Year first and without padding: 5 March 2024 gives 202435_advice.txt.
std::string statement_session::advice_file_name() {
    const civil_date d = decode_date(today());
    return std::to_string(d.year) + std::to_string(d.month) + std::to_string(d.day) + "_advice.txt";
}

std::string statement_session::save_advice(const std::string& path) const {
    // The message is made only after this has returned, so a write that throws reports no success.
    replace_file(path, advice_file_text());
    return texts::advice_saved(path);
}

}  // namespace lumvex
