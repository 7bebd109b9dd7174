#pragma once
// The sums a render needs, gathered in one walk over the statement's lines. Each sum adds the
// same amounts in the same order as category_total and expense_total, so it is the same double.
//
// Sums that track their statement (rebuild) also keep, per category, its lines in statement order
// and every line's amount, and then follow an edit of a few lines: only the categories involved
// are summed again, over their own lines in statement order, which gives the very doubles of a
// whole walk. Net and expense take one pass over the kept amounts, and none when nothing but
// categories changed or a line was appended.

#include <deque>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/grouping_table.h"
#include "statement/bank_statement.h"

namespace lumvex {

class statement_sums {
public:
    statement_sums() = default;
    // net and expense only, when with_categories is not set. Does not track the statement.
    explicit statement_sums(const bank_statement& statement, bool with_categories = true);
    statement_sums(const statement_sums&) = delete;
    statement_sums& operator=(const statement_sums&) = delete;

    // Sums of the statement's lines, tracking them for the edits below.
    void rebuild(const bank_statement& statement);
    // Forgets everything: the sums of no lines.
    void clear();
    [[nodiscard]] bool tracking() const { return tracking_; }

    // After the statement changed, with its lines as they are now (tracking sums only): the line
    // at index was changed in place, inserted there (the lines after it moved up), or removed
    // from there (those after it moved down).
    void line_changed(const bank_statement& statement, int index);
    void line_inserted(const bank_statement& statement, int index);
    void line_removed(int index);

    // category_total("")
    [[nodiscard]] double net() const;
    // expense_total()
    [[nodiscard]] double expense() const;
    // category_total(name): the net for the empty name, 0 for a name no line carries.
    [[nodiscard]] double total(std::string_view name) const;
    // Tracking sums with lines: the earliest and the latest date, as one walk from the first line
    // finds them.
    [[nodiscard]] std::optional<std::pair<double, double>> date_range() const;
    // At least one line of the name is below 0.
    [[nodiscard]] bool has_expense(std::string_view name) const;
    // f(name, total, has_expense) for every name a line carries, in the order first seen.
    template <class F>
    void for_each_category(F&& f) const {
        settle();
        for (const category_entry& e : entries_)
            if (!tracking_ || !e.lines.empty()) f(std::string_view(e.name), e.total, e.expense_lines > 0);
    }

private:
    struct category_entry {
        std::string name;
        mutable double total = 0;
        int expense_lines = 0;   // lines below 0
        std::vector<int> lines;  // tracking: its lines' indexes, ascending
        mutable bool dirty = false;
    };

    int entry_of(std::string_view name);
    void add_to(int entry, int index, double amount);
    void take_from(int entry, int index, double amount);
    void shift_indexes(int from, int by);
    void settle() const;

    bool tracking_ = false;
    mutable double net_ = 0;
    mutable double expense_ = 0;
    std::deque<category_entry> entries_;  // keeps its names in place for the table
    grouping_table table_;
    std::vector<double> amounts_;  // tracking: every line's amount
    std::vector<double> dates_;    // tracking: every line's date
    mutable bool range_dirty_ = false;
    mutable double earliest_ = 0;
    mutable double latest_ = 0;
    std::vector<int> category_of_line_;  // tracking: every line's entry
    mutable bool totals_dirty_ = false;
    mutable std::vector<int> dirty_;  // entries to sum again
};

}  // namespace lumvex
