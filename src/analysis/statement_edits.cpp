/*
 * Each edit here changes the statement in apply, saving in itself what revert needs, and both
 * return a statement_change saying which lines, dates and categories were touched. So apply must
 * run first, and revert expects the statement as that apply left it, because lines are found again
 * by plain index. The stack keeps this order by undoing from the top and redoing in the order
 * done. A compound edit does the same with its parts and merges their changes into one, giving up
 * single line indexes once a part has shifted them.
 */
#include "analysis/statement_edits.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "platform/errors.h"

namespace lumvex {
namespace {

// std::unique drops only neighbouring equals, so the sort has to come first.
template <class T>
void sort_unique(std::vector<T>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// The change of one line: its index, its date, its category names before and after.
enum class line_fate { changed, added, removed };

statement_change line_change(int index, double date, std::initializer_list<std::string_view> categories,
                             line_fate fate = line_fate::changed) {
    const bool removed = fate == line_fate::removed;
    statement_change change;
    (removed ? change.removed : change.lines).push_back(index);
    if (fate == line_fate::added) change.added.push_back(index);
    change.dates.push_back(date);
    for (std::string_view name : categories) change.categories.emplace_back(name);
    if (!removed) change.selected = index;
    change.tidy();
    return change;
}

// The lists stay empty and nothing is selected, as indexes from before a load or clear mean
// nothing afterwards.
statement_change whole_change() {
    statement_change change;
    change.whole_statement = true;
    return change;
}

// The name is held as a string, not as the view passed in, because the edit lives on in the undo
// stack after the caller's text may be gone.
class categorise_edit final : public statement_edit {
public:
    categorise_edit(int line, std::string_view name) : line_(line), name_(name) {}
    [[nodiscard]] std::string text() const override { return texts::categorise_edit(); }
    statement_change apply(bank_statement& statement) override {
        category& c = statement.line_at(line_).line_category();
        // Has to be copied before set_name overwrites it; redo passes here again and saves the
        // same name.
        old_name_ = std::string(c.name());
        c.set_name(name_);
        return changed(statement);
    }
    statement_change revert(bank_statement& statement) override {
        statement.line_at(line_).line_category().set_name(old_name_);
        return changed(statement);
    }

private:
    statement_change changed(const bank_statement& statement) const {
        const statement_line& line = statement.line_at(line_);
        return line_change(line_, line.date(), {old_name_, line.line_category().name()});
    }

    int line_;
    std::string name_;
    std::string old_name_;
};

class categorise_lines_edit final : public statement_edit {
public:
    explicit categorise_lines_edit(std::vector<line_category_choice> lines) : lines_(std::move(lines)) {}
    [[nodiscard]] std::string text() const override { return texts::categorise_edit(); }
    statement_change apply(bank_statement& statement) override {
        old_names_.resize(lines_.size());
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            category& c = statement.line_at(lines_[i].line).line_category();
            old_names_[i] = c.name();
            c.set_name(lines_[i].category);
        }
        return changed(statement);
    }
    statement_change revert(bank_statement& statement) override {
        // From the last, so that a line given twice gets back what it had first.
        for (std::size_t i = lines_.size(); i-- > 0;)
            statement.line_at(lines_[i].line).line_category().set_name(old_names_[i]);
        return changed(statement);
    }

private:
    // As the changes of one edit per line, merged.
    statement_change changed(const bank_statement& statement) const {
        statement_change change;
        change.lines.reserve(lines_.size());
        change.dates.reserve(lines_.size());
        // Thousands of lines share a few names: each is written once, not sorted out of thousands.
        std::unordered_set<std::string_view> named;
        const auto name = [&](std::string_view category) {
            if (named.insert(category).second) change.categories.emplace_back(category);
        };
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const statement_line& line = statement.line_at(lines_[i].line);
            change.lines.push_back(lines_[i].line);
            change.dates.push_back(line.date());
            name(old_names_[i]);
            name(line.line_category().name());
        }
        if (!lines_.empty()) change.selected = lines_.back().line;
        change.tidy();
        return change;
    }

    std::vector<line_category_choice> lines_;
    std::vector<std::string> old_names_;
};

class comment_edit final : public statement_edit {
public:
    comment_edit(int line, std::string_view comment) : line_(line), comment_(comment) {}
    [[nodiscard]] std::string text() const override { return texts::comment_edit(); }
    statement_change apply(bank_statement& statement) override {
        statement_line& line = statement.line_at(line_);
        old_comment_ = line.comment();
        line.set_comment(comment_);
        return changed(line);
    }
    statement_change revert(bank_statement& statement) override {
        statement_line& line = statement.line_at(line_);
        line.set_comment(old_comment_);
        return changed(line);
    }

private:
    statement_change changed(const statement_line& line) const {
        return line_change(line_, line.date(), {line.line_category().name()});
    }

    int line_;
    std::string comment_;
    std::string old_comment_;
};

// The line is kept by value, so redo can add it again after revert has removed it.
class add_edit final : public statement_edit {
public:
    explicit add_edit(const statement_line& line) : line_(line) {}
    [[nodiscard]] std::string text() const override { return texts::add_edit(); }
    statement_change apply(bank_statement& statement) override {
        // The count before adding is the index the new line gets: with 10 lines, it is 10. Revert
        // removes by this index, so edits made after this one have to be taken back first.
        index_ = statement.line_count();
        statement.add_line(line_);
        return line_change(index_, line_.date(), {line_.line_category().name()}, line_fate::added);
    }
    statement_change revert(bank_statement& statement) override {
        statement.remove_line_at(index_);
        return line_change(index_, line_.date(), {line_.line_category().name()}, line_fate::removed);
    }

private:
    statement_line line_;
    int index_ = 0;
};

// Both versions of the line are kept whole and copied in, never moved, so undo and redo can
// alternate any number of times.
class replace_edit final : public statement_edit {
public:
    replace_edit(int line, const statement_line& with) : line_(line), new_(with) {}
    [[nodiscard]] std::string text() const override { return texts::line_edit(); }
    statement_change apply(bank_statement& statement) override {
        statement_line& line = statement.line_at(line_);
        old_ = line;
        line = new_;
        return changed();
    }
    statement_change revert(bank_statement& statement) override {
        statement.line_at(line_) = old_;
        return changed();
    }

private:
    // Gives the same change in both directions, since the old and the new line together cover
    // before and after.
    statement_change changed() const {
        statement_change change =
            line_change(line_, old_.date(), {old_.line_category().name(), new_.line_category().name()});
        if (new_.date() != old_.date()) change.dates.push_back(new_.date());
        // The date just pushed may be smaller than the first: 40 then 30 has to become 30, 40.
        // When the dates are equal this changes nothing.
        change.tidy();
        return change;
    }

    int line_;
    statement_line new_;
    statement_line old_;
};

class remove_edit final : public statement_edit {
public:
    explicit remove_edit(int line) : line_(line) {}
    [[nodiscard]] std::string text() const override { return texts::remove_edit(); }
    statement_change apply(bank_statement& statement) override {
        // The copy must come before the removal, as it is all that revert has to put back.
        removed_ = statement.line_at(line_);
        statement.remove_line_at(line_);
        return line_change(line_, removed_.date(), {removed_.line_category().name()}, line_fate::removed);
    }
    statement_change revert(bank_statement& statement) override {
        // The line returns to its old index, so the lines from there on move up by one; the change
        // therefore reports it as added.
        statement.insert_line(line_, removed_);
        return line_change(line_, removed_.date(), {removed_.line_category().name()}, line_fate::added);
    }

private:
    int line_;
    statement_line removed_;
};

// The lines are moved between the statement and contents_ rather than copied. Revert empties
// contents_ into the statement, so it works once for each apply; redo takes the lines out anew.
class clear_edit final : public statement_edit {
public:
    explicit clear_edit(std::string file_name) : file_name_(std::move(file_name)) {}
    [[nodiscard]] std::string text() const override { return texts::clear_edit(); }
    statement_change apply(bank_statement& statement) override {
        old_name_ = statement.file_name();
        contents_ = statement.take_lines();
        statement.set_file_name(file_name_);
        return whole_change();
    }
    statement_change revert(bank_statement& statement) override {
        statement.put_lines(std::move(contents_));
        statement.set_file_name(old_name_);
        return whole_change();
    }

private:
    std::string file_name_;
    std::string old_name_;
    bank_statement::line_contents contents_;
};

}  // namespace

namespace {

// Appends from to to. The lists are tidied when they have doubled since, so that merging the
// parts of a large compound edit one by one stays linear.
template <class T>
void append(std::vector<T>& to, const std::vector<T>& from) {
    const std::size_t before = to.size();
    to.insert(to.end(), from.begin(), from.end());
    if (before > 0 && std::has_single_bit(to.size()) && to.size() > 64) sort_unique(to);
}

}  // namespace

void statement_change::merge(const statement_change& other) {
    // Indexes of lines that moved cannot be followed across a removal: then everything changed.
    const bool moved = !removed.empty() || !other.removed.empty();
    const bool both = (!lines.empty() || !removed.empty()) && (!other.lines.empty() || !other.removed.empty());
    whole_statement = whole_statement || other.whole_statement || (moved && both);
    // A line added before others that were changed moves them: their indexes before it no
    // longer hold, so that too is a change of everything.
    if (!whole_statement && !other.added.empty())
        for (const int line : lines)
            if (line >= other.added.front()) whole_statement = true;
    // Only the index lists are dropped; dates and category names do not depend on position and go
    // on being gathered below.
    if (whole_statement) {
        lines.clear();
        added.clear();
        removed.clear();
    } else {
        append(lines, other.lines);
        append(added, other.added);
        append(removed, other.removed);
    }
    append(dates, other.dates);
    append(categories, other.categories);
    if (other.selected) selected = other.selected;
}

void statement_change::tidy() {
    sort_unique(lines);
    sort_unique(added);
    sort_unique(removed);
    sort_unique(dates);
    sort_unique(categories);
}

// The factories only build the edit. The index is first used in apply, so it must fit the
// statement as it is then, not as it is now.
std::unique_ptr<statement_edit> make_categorise_edit(int line, std::string_view name) {
    return std::make_unique<categorise_edit>(line, name);
}
std::unique_ptr<statement_edit> make_categorise_lines_edit(std::vector<line_category_choice> lines) {
    return std::make_unique<categorise_lines_edit>(std::move(lines));
}
std::unique_ptr<statement_edit> make_comment_edit(int line, std::string_view comment) {
    return std::make_unique<comment_edit>(line, comment);
}
std::unique_ptr<statement_edit> make_add_edit(const statement_line& line) { return std::make_unique<add_edit>(line); }
std::unique_ptr<statement_edit> make_replace_edit(int line, const statement_line& with) {
    return std::make_unique<replace_edit>(line, with);
}
std::unique_ptr<statement_edit> make_remove_edit(int line) { return std::make_unique<remove_edit>(line); }
std::unique_ptr<statement_edit> make_clear_edit(std::string file_name) {
    return std::make_unique<clear_edit>(std::move(file_name));
}

statement_change compound_statement_edit::apply(bank_statement& statement) {
    statement_change change;
    // Each part sees the statement as the parts before it left it, so its indexes count from that
    // state.
    for (auto& part : parts_) change.merge(part->apply(statement));
    change.tidy();
    return change;
}

statement_change compound_statement_edit::revert(bank_statement& statement) {
    statement_change change;
    // Backwards, because each part can only be taken back from the state it left behind.
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) change.merge((*part)->revert(statement));
    change.tidy();
    return change;
}

// Returns the change of this part alone; the caller merges if it wants the whole. A compound
// filled this way is applied already, so it goes to edit_stack::keep, as push would apply it a
// second time.
statement_change compound_statement_edit::apply_part(std::unique_ptr<statement_edit> part, bank_statement& statement) {
    statement_change change = part->apply(statement);
    parts_.push_back(std::move(part));
    return change;
}

statement_change edit_stack::push(std::unique_ptr<statement_edit> edit, bank_statement& statement) {
    statement_change change = edit->apply(statement);
    keep(std::move(edit));
    return change;
}

void edit_stack::keep(std::unique_ptr<statement_edit> edit) {
    // Only ever shrinks, as index_ never exceeds the size; what goes are the edits that were
    // undone.
    edits_.resize(index_);
    // Must be tested before index_ grows. Saved at 2 and undone to 1, a new edit brings index_
    // back to 2, which would pass for the saved state though the second edit is a different one. A
    // clean index equal to index_ stays, since undo can still reach it.
    if (clean_ && *clean_ > index_) clean_.reset();  // the saved state can no longer be reached
    edits_.push_back(std::move(edit));
    ++index_;
}

std::string edit_stack::undo_text() const { return can_undo() ? edits_[index_ - 1]->text() : std::string(); }

std::string edit_stack::redo_text() const { return can_redo() ? edits_[index_]->text() : std::string(); }

statement_change edit_stack::undo(bank_statement& statement) {
    if (!can_undo()) return {};
    // index_ moves only after revert has returned, so if it throws, the edit still counts as done.
    // The edit stays in edits_ for redo.
    statement_change change = edits_[index_ - 1]->revert(statement);
    --index_;
    return change;
}

statement_change edit_stack::redo(bank_statement& statement) {
    if (!can_redo()) return {};
    // index_ names the next edit to do again, and like in undo it moves only once the call has
    // succeeded.
    statement_change change = edits_[index_]->apply(statement);
    ++index_;
    return change;
}

void edit_stack::clear() {
    edits_.clear();
    index_ = 0;
    // Equal to index_, so is_clean holds right after clearing.
    clean_ = 0;
}

}  // namespace lumvex
