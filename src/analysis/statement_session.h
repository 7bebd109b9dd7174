#pragma once
// The one place where a statement is loaded, edited and saved, for the window and the report
// tool alike. It owns the workspace; every edit is a command on its undo stack, and "unsaved
// changes" is the stack's distance from its state at the last load or save. Operations raise the
// program's own errors and return the message the user is shown on success.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/output_ports.h"
#include "analysis/program_settings.h"
#include "analysis/statement_edits.h"
#include "analysis/statement_tree.h"
#include "analysis/statement_workspace.h"
#include "statement/calibration.h"
#include "statement/statement_kinds.h"

namespace lumvex {

// The specified three, and the banks' exchange formats.
enum class statement_kind { standard, custom, categorised, ofx, qif, camt };

// The statement tree as it is shown: the grouping and the currency of its amounts.
struct shown_tree {
    std::vector<tree_root> roots;
    std::string currency;
};

class statement_session {
public:
    statement_session(chart_port& budget_chart, chart_port& projector_chart, text_port& advice_box);
    ~statement_session();
    statement_session(const statement_session&) = delete;
    statement_session& operator=(const statement_session&) = delete;

    // Called before the statement goes or is replaced, so that whoever refers into it lets go.
    void set_on_replacing(std::function<void()> callback) { on_replacing_ = std::move(callback); }

    [[nodiscard]] statement_workspace& workspace() { return workspace_; }
    [[nodiscard]] const statement_workspace& workspace() const { return workspace_; }
    [[nodiscard]] bank_statement* statement() const { return workspace_.statement(); }
    [[nodiscard]] bool loaded() const { return workspace_.statement() != nullptr; }

    // Reads the file at path as a statement of that kind and makes it the loaded one, with an
    // empty undo stack. All or nothing: a file that cannot be read, a row or record that fails,
    // or a file whose rows give no line raises its error and changes nothing, so the statement
    // shown before stays with its edits. Returns the message of success.
    std::string load(statement_kind kind, const std::string& path);
    // The same for the exchange formats, with the account and date order chosen (a file of several
    // accounts, or whose dates do not tell their order, fails until they are).
    std::string load(statement_kind kind, const std::string& path, const exchange_choice& choice);
    // The same for a custom statement read under the given calibration instead of the active one.
    std::string load_custom(const std::string& path, const calibration& profile);
    // What the last successful load of a CSV file has to say beside its success message (the
    // rows it dated 31/12/9999); empty when nothing.
    [[nodiscard]] const std::string& load_note() const { return load_note_; }
    // The saved calibration profile to offer for reading the custom statement at path: the one
    // whose heading is the file's heading line, when the active calibration keeps another.
    [[nodiscard]] std::optional<named_calibration> offered_profile(const std::string& path) const;
    // The format of the file at path, told from its first bytes and the stored calibrations.
    [[nodiscard]] told_format tell_format(const std::string& path) const;
    // Makes the statement (still to be filled) the loaded one, with an empty undo stack.
    bank_statement& replace(std::unique_ptr<bank_statement> statement);
    // What a save tells the user: the message of success, and what went wrong in learning from
    // the saved lines (the save itself stands).
    struct save_result {
        std::string message;
        std::vector<std::string> warnings;
    };
    // Writes the categorised file, then learns its categorised lines for the suggestions; a
    // failure to write changes nothing here. Without a statement it writes and learns nothing and
    // says "No statement has been loaded".
    save_result save_categorised();
    // Learns the loaded statement's categorised lines for the suggestions as a save does, without
    // writing the categorised file (lumvex-report --learn); what went wrong in learning, if
    // anything. Without a statement it learns nothing.
    [[nodiscard]] std::vector<std::string> learn() const;
    // Learning keeps the learned index at once, unless told to leave it to the next build of it
    // (the window, which builds it off its thread).
    void keep_learned_index_later() { learned_index_later_ = true; }
    // Lets go of the statement and its utilities, and forgets every edit.
    void close();

    // The edits, each one step on the undo stack (or a part of the compound edit being made).
    // A line index beyond the lines fails with an out-of-range error and changes nothing.
    // The edits of a set of lines (the selection, in any order, an index given twice counting
    // once) are one step with the text of the edit of one line; no lines: nothing changes.
    statement_change set_category(const std::vector<int>& lines, std::string_view name);
    statement_change set_comment(const std::vector<int>& lines, std::string_view comment);
    statement_change remove_lines(const std::vector<int>& lines);
    statement_change set_category(int line, std::string_view name);
    statement_change set_comment(int line, std::string_view comment);
    statement_change add_line(const statement_line& line);
    statement_change replace_line(int line, const statement_line& with);
    statement_change remove_line(int line);
    // A category for each line (the review's choices) as one step: the lines of one category
    // change together, in the order the categories first come.
    struct category_choice {
        int line;
        std::string category;
        friend bool operator==(const category_choice&, const category_choice&) = default;
    };
    statement_change categorise_chosen(const std::vector<category_choice>& choices);
    // Each line the category given for it, in the order given, as one step with the text of the
    // edit of one line: what set_category(line, name) for each would do in a compound edit, at a
    // fraction of the cost for thousands of lines (the report's categorising).
    statement_change set_categories(std::vector<line_category_choice> lines);
    // A category of the list that got another name.
    struct renamed_category {
        std::string from;
        std::string to;
    };
    // Whether a line carries the category name (exactly so).
    [[nodiscard]] bool carries_category(std::string_view name) const;
    // Every line of a renamed category takes the new name (of the first rename of its name), as
    // one step; no line of them: nothing changes.
    statement_change rename_categories(const std::vector<renamed_category>& renames);
    // The sum of the lines' amounts, each once, added in the statement's order so that the same
    // lines give the same total however they were chosen.
    [[nodiscard]] double total_of(std::vector<int> lines) const;
    // The comment every one of the lines has; empty when they differ or there are none.
    [[nodiscard]] std::string shared_comment(const std::vector<int>& lines) const;
    // No lines, and the name "custom_%d%d%d" of today's day, month and year (no folder, no
    // extension), so that a later save leaves the file the statement came from alone.
    statement_change clear();

    // While one lives, the session's edits gather into a single undo step with the given text;
    // it ends with the object (nested ones join the outer one). An edit that fails ends nothing:
    // the edits made before it stay, as one step.
    class compound_edit {
    public:
        compound_edit(statement_session& session, std::string text);
        ~compound_edit();
        compound_edit(const compound_edit&) = delete;
        compound_edit& operator=(const compound_edit&) = delete;
        // Everything the edits so far changed.
        [[nodiscard]] const statement_change& change() const {
            change_.tidy();
            return change_;
        }

    private:
        friend class statement_session;
        statement_session& session_;
        bool outer_;
        mutable statement_change change_;
    };

    [[nodiscard]] bool can_undo() const { return edits_.can_undo(); }
    [[nodiscard]] bool can_redo() const { return edits_.can_redo(); }
    // What undo or redo would take back or do again ("Categorise", "Remove", ...); empty when
    // there is nothing.
    [[nodiscard]] std::string undo_text() const { return edits_.undo_text(); }
    [[nodiscard]] std::string redo_text() const { return edits_.redo_text(); }
    // Nothing to take back or do again: an empty change.
    statement_change undo();
    statement_change redo();
    // Changes to the lines since the last load or save.
    [[nodiscard]] bool has_unsaved_changes() const { return loaded() && !edits_.is_clean(); }

    // Runs the utilities again: charts and advice.
    void refresh() { workspace_.refresh(); }
    // Whether the projection's exclusions can be changed: a statement is loaded.
    [[nodiscard]] bool can_exclude() const { return workspace_.utility_count() >= 2; }
    // The categories left out of the projection and the advice, in the order they were excluded.
    // They belong to the session, not to one statement: each statement loaded takes them on.
    // Excluding appends the name (also when it is there); including removes its first entry.
    [[nodiscard]] const std::vector<std::string>& exclusions() const { return exclusions_; }
    [[nodiscard]] bool is_excluded(std::string_view category) const;
    void set_excluded(const std::string& category, bool excluded);
    void clear_exclusions();

    // The tree of the loaded statement (none: empty) with the currency stored now.
    [[nodiscard]] shown_tree tree() const;
    // A leaf's text: "%s :%s (%s)" of money, description and comment, or "%s :%s".
    [[nodiscard]] static std::string leaf_text(const statement_line& line, std::string_view currency);
    // Every node's text in tree order, the categories indented by two blanks, the lines by four:
    // of the tree of the loaded statement, or of a tree shown of the statement.
    [[nodiscard]] std::vector<std::string> tree_text() const;
    [[nodiscard]] static std::vector<std::string> tree_text(const shown_tree& tree, const bank_statement* statement);
    // The first category node named "undefined" of a tree as it is shown (whole, or only the
    // lines of a search's results), as (date row, category row); none when there is none.
    [[nodiscard]] static std::optional<std::pair<int, int>> first_undefined(const statement_tree& tree,
                                                                            const filtered_tree* shown = nullptr);

    // The advice file: every line of the advice box followed by a carriage return and a line feed.
    [[nodiscard]] std::string advice_file_text() const;
    // The proposed name, "%d%d%d_advice.txt" of today's year, month and day.
    [[nodiscard]] static std::string advice_file_name();
    // Writes the advice file by safe replacement; returns "Your advice has been saved to %s".
    std::string save_advice(const std::string& path) const;

    [[nodiscard]] const edit_stack& edits() const { return edits_; }

    // The settings, held for whoever shows them; loaded by the one who starts the session.
    [[nodiscard]] program_settings& settings() { return settings_; }
    [[nodiscard]] const program_settings& settings() const { return settings_; }

private:
    void replacing();
    statement_change perform(std::unique_ptr<statement_edit> edit);
    // The lines in increasing order, each once; fails with an out-of-range error for one beyond
    // the statement's lines, before anything is changed.
    [[nodiscard]] std::vector<int> checked_lines(const std::vector<int>& lines) const;
    // Each of the lines edited by edit, as one step with the text (when there are several, or
    // always unless one_alone).
    template <class edit_one>
    statement_change edit_lines(std::vector<int> lines, std::string_view text, edit_one edit, bool one_alone = true);
    // Adds the saved statement's categorised lines to what is learned.
    void learn_from_saved(save_result& result) const;
    bank_statement& loaded_statement() const;
    void convert_whole(bank_statement& statement, statement_kind kind);

    program_settings settings_;
    chart_port& budget_chart_;
    chart_port& projector_chart_;
    text_port& advice_box_;
    statement_workspace workspace_;
    edit_stack edits_;
    std::unique_ptr<compound_statement_edit> compound_;
    compound_edit* open_compound_ = nullptr;
    std::function<void()> on_replacing_;
    std::vector<std::string> exclusions_;
    std::string load_note_;
    bool learned_index_later_ = false;
};

}  // namespace lumvex
