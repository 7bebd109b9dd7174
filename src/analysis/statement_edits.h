#pragma once
// The edits of a statement as command objects that can be undone and done again, and the stack
// that keeps them. Each command knows what it touched, so that views can follow it.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "statement/bank_statement.h"

namespace lumvex {

// What an edit (or taking it back) changed in the statement.
struct statement_change {
    // Every line may have changed (a load, clearing, putting back a cleared statement); the
    // lists below are then empty.
    bool whole_statement = false;
    // Lines changed or added, by their index after the change, in increasing order.
    std::vector<int> lines;
    // Those of them that were added (the lines after each moved up), in increasing order.
    std::vector<int> added;
    // Lines removed, by the index they had, in increasing order; later lines moved down.
    std::vector<int> removed;
    // The dates and category names of the lines touched, before and after the change, in
    // increasing order.
    std::vector<double> dates;
    std::vector<std::string> categories;
    // The line to select afterwards, if any is left to show.
    std::optional<int> selected;

    // Adds what other changed (it happened after this one). The lists may hold an entry twice
    // and lose their order until tidy.
    void merge(const statement_change& other);
    // Each list in increasing order, every entry once.
    void tidy();
};

class statement_edit {
public:
    virtual ~statement_edit() = default;
    // The words after "Undo" and "Redo" in the menu.
    [[nodiscard]] virtual std::string text() const = 0;
    virtual statement_change apply(bank_statement& statement) = 0;
    virtual statement_change revert(bank_statement& statement) = 0;
};

// A new category for a line; the name is filtered as category names are.
[[nodiscard]] std::unique_ptr<statement_edit> make_categorise_edit(int line, std::string_view name);
// Lines each given a category of its own in one edit, in the order given: what one edit of each
// line would do, without an edit and a change made for each.
struct line_category_choice {
    int line;
    std::string category;
};
[[nodiscard]] std::unique_ptr<statement_edit> make_categorise_lines_edit(std::vector<line_category_choice> lines);
[[nodiscard]] std::unique_ptr<statement_edit> make_comment_edit(int line, std::string_view comment);
// A copy of the line at the end.
[[nodiscard]] std::unique_ptr<statement_edit> make_add_edit(const statement_line& line);
// The line at index gets every field of the given one and keeps its place.
[[nodiscard]] std::unique_ptr<statement_edit> make_replace_edit(int line, const statement_line& with);
[[nodiscard]] std::unique_ptr<statement_edit> make_remove_edit(int line);
// No lines, and the statement named file_name.
[[nodiscard]] std::unique_ptr<statement_edit> make_clear_edit(std::string file_name);

// Several edits taken back and done again as one, in order and in reverse.
class compound_statement_edit final : public statement_edit {
public:
    explicit compound_statement_edit(std::string text) : text_(std::move(text)) {}
    [[nodiscard]] std::string text() const override { return text_; }
    statement_change apply(bank_statement& statement) override;
    statement_change revert(bank_statement& statement) override;
    // Applies the part and keeps it; an edit that fails is not kept.
    statement_change apply_part(std::unique_ptr<statement_edit> part, bank_statement& statement);
    [[nodiscard]] bool empty() const { return parts_.empty(); }

private:
    std::string text_;
    std::vector<std::unique_ptr<statement_edit>> parts_;
};

// The edits done, most recent last, and those taken back, ready to be done again. A new edit
// forgets what was taken back.
class edit_stack {
public:
    // Applies the edit and keeps it on top; an edit that fails is not kept and changes nothing here.
    statement_change push(std::unique_ptr<statement_edit> edit, bank_statement& statement);
    // Keeps an edit that is applied already.
    void keep(std::unique_ptr<statement_edit> edit);
    [[nodiscard]] bool can_undo() const { return index_ > 0; }
    [[nodiscard]] bool can_redo() const { return index_ < edits_.size(); }
    // The text of the edit that undo or redo would take; empty when there is none.
    [[nodiscard]] std::string undo_text() const;
    [[nodiscard]] std::string redo_text() const;
    // Nothing to undo or redo: an empty change.
    statement_change undo(bank_statement& statement);
    statement_change redo(bank_statement& statement);
    // Forgets every edit; the present state is the clean one.
    void clear();
    // The present state becomes the one that holds no unsaved change.
    void set_clean() { clean_ = index_; }
    // Whether the statement is as it was at the last clear or set_clean.
    [[nodiscard]] bool is_clean() const { return clean_ && *clean_ == index_; }
    [[nodiscard]] std::size_t size() const { return edits_.size(); }
    [[nodiscard]] std::size_t index() const { return index_; }

private:
    std::vector<std::unique_ptr<statement_edit>> edits_;
    std::size_t index_ = 0;  // edits below it are applied
    // The index of the clean state; none when the edits that led back to it were forgotten.
    std::optional<std::size_t> clean_ = 0;
};

}  // namespace lumvex
