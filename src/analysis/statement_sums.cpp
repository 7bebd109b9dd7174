/*
 * Keeps the net, the expense, a total per category and the date range of a statement's lines up to
 * date. After rebuild() has walked the lines, each change must be reported in turn by
 * line_changed(), line_inserted() or line_removed(), which find a line by its index in the copies
 * kept here. An appended line can extend the sums at once; other changes mark them dirty, and
 * settle() adds them up anew when one is asked for. The sums thus come out as a fresh walk in line
 * order would give them, rounding included.
 */
#include "analysis/statement_sums.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace lumvex {
namespace {

// Compares the bits and not the values: 0.0 and -0.0 differ here, and a NaN equals itself, so the
// kept copies follow the lines exactly.
bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

// One pass for sums that are read but not updated: it keeps no line indexes, amounts or dates,
// which the methods for changed lines need. Without categories only the net and the expense are
// added up.
statement_sums::statement_sums(const bank_statement& statement, bool with_categories) {
    const auto& lines = statement.lines();
    if (!with_categories) {
        for (const statement_line& line : lines) {
            const double amount = line.amount();
            net_ += amount;
            if (amount < 0) expense_ += amount;
        }
        return;
    }
    // Consecutive lines often share a category, so the last entry is tried first.
    std::string_view last_name;
    // Stays valid through the walk, because an entry is only added when the name changes, and the
    // pointer is set again right then.
    category_entry* last = nullptr;
    for (const statement_line& line : lines) {
        const double amount = line.amount();
        net_ += amount;
        const std::string_view name = line.line_category().name();
        if (!last || name != last_name) {
            last_name = name;
            last = &entries_[static_cast<std::size_t>(entry_of(name))];
        }
        last->total += amount;
        if (amount < 0) {
            expense_ += amount;
            ++last->expense_lines;
        }
    }
}

void statement_sums::clear() {
    tracking_ = false;
    net_ = expense_ = 0;
    entries_.clear();
    table_.clear();
    amounts_.clear();
    dates_.clear();
    range_dirty_ = false;
    category_of_line_.clear();
    totals_dirty_ = false;
    dirty_.clear();
}

void statement_sums::rebuild(const bank_statement& statement) {
    clear();
    const auto& lines = statement.lines();
    amounts_.reserve(room_for_lines(lines.size()));
    amounts_.resize(lines.size());
    dates_.reserve(room_for_lines(lines.size()));
    dates_.resize(lines.size());
    category_of_line_.reserve(room_for_lines(lines.size()));
    category_of_line_.resize(lines.size());
    // The range is left to date_range(), which finds it when it is first asked for.
    range_dirty_ = true;
    std::string_view last_name;
    int last = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const statement_line& line = lines[i];
        const double amount = line.amount();
        net_ += amount;
        const std::string_view name = line.line_category().name();
        if (last < 0 || name != last_name) {
            last_name = name;
            last = entry_of(name);
        }
        category_entry& e = entries_[static_cast<std::size_t>(last)];
        e.total += amount;
        // Indexes arrive in rising order, which the binary searches in add_to(), take_from() and
        // shift_indexes() rely on.
        e.lines.push_back(static_cast<int>(i));
        if (amount < 0) {
            expense_ += amount;
            ++e.expense_lines;
        }
        amounts_[i] = amount;
        dates_[i] = line.date();
        category_of_line_[i] = last;
    }
    // Only whole sums track: a build that ran out of memory leaves none.
    tracking_ = true;
}

// The number returned serves as an index into entries_, so the entry and its name in the table are
// added together and entries are not removed one by one. A category that loses its last line keeps
// its entry.
int statement_sums::entry_of(std::string_view name) {
    const int found = table_.find(name);
    if (found >= 0) return found;
    entries_.emplace_back().name.assign(name);
    return table_.find_or_add(entries_.back().name).first;
}

// With lines {1, 4}, adding 6 extends the total at once, while adding 3 makes it dirty, since its
// amount belongs between the two. The caller must already have made room for index in
// category_of_line_.
void statement_sums::add_to(int entry, int index, double amount) {
    category_entry& e = entries_[static_cast<std::size_t>(entry)];
    const auto at = std::lower_bound(e.lines.begin(), e.lines.end(), index);
    // A line after every other of its category only adds its amount to the running sum.
    if (at == e.lines.end() && !e.dirty)
        e.total += amount;
    else if (!e.dirty) {
        e.dirty = true;
        dirty_.push_back(entry);
    }
    e.lines.insert(at, index);
    if (amount < 0) ++e.expense_lines;
    category_of_line_[static_cast<std::size_t>(index)] = entry;
}

// The total is always marked dirty, never reduced: in doubles 0.1 + 0.2 - 0.2 is not 0.1 again.
// The count of expense lines is a whole number and can be lowered at once, using the amount the
// line had before.
void statement_sums::take_from(int entry, int index, double amount) {
    category_entry& e = entries_[static_cast<std::size_t>(entry)];
    const auto at = std::lower_bound(e.lines.begin(), e.lines.end(), index);
    if (at != e.lines.end() && *at == index) e.lines.erase(at);
    if (amount < 0) --e.expense_lines;
    if (!e.dirty) {
        e.dirty = true;
        dirty_.push_back(entry);
    }
}

// Moves every index from the given one on, which keeps each list sorted. On inserting at 3, {1, 3,
// 5} becomes {1, 4, 6}, leaving 3 free for the new line.
void statement_sums::shift_indexes(int from, int by) {
    for (category_entry& e : entries_) {
        auto at = std::lower_bound(e.lines.begin(), e.lines.end(), from);
        for (; at != e.lines.end(); ++at) *at += by;
    }
}

void statement_sums::line_changed(const bank_statement& statement, int index) {
    const statement_line& line = statement.line_at(index);
    const auto i = static_cast<std::size_t>(index);
    const int old_entry = category_of_line_[i];
    const double old_amount = amounts_[i];
    const double amount = line.amount();
    const std::string_view name = line.line_category().name();
    // The old date may have been the earliest or latest, so the range cannot just be widened.
    if (!same_bits(dates_[i], line.date())) {
        dates_[i] = line.date();
        range_dirty_ = true;
    }
    const bool same_amount = same_bits(amount, old_amount);
    if (same_amount && entries_[static_cast<std::size_t>(old_entry)].name == name) return;
    // Taken out with the old amount and put back with the new one, so that the expense count stays
    // right when the sign changes. A move to another category alone leaves the net and the expense
    // as they are.
    take_from(old_entry, index, old_amount);
    amounts_[i] = amount;
    add_to(entry_of(name), index, amount);
    if (!same_amount) totals_dirty_ = true;
}

void statement_sums::line_inserted(const bank_statement& statement, int index) {
    const statement_line& line = statement.line_at(index);
    const auto i = static_cast<std::size_t>(index);
    const double amount = line.amount();
    const bool appended = i == amounts_.size();
    // Must come before add_to(), or the new line and the old one at this index would share a
    // number.
    if (!appended) shift_indexes(index, 1);
    amounts_.insert(amounts_.begin() + static_cast<std::ptrdiff_t>(i), amount);
    dates_.insert(dates_.begin() + static_cast<std::ptrdiff_t>(i), line.date());
    // The size already includes the new line; if it is the only one, there is no range to widen
    // yet.
    if (appended && !range_dirty_ && dates_.size() > 1) {
        // One more step of the walk from the first line.
        if (line.date() < earliest_) earliest_ = line.date();
        if (line.date() > latest_) latest_ = line.date();
    } else {
        range_dirty_ = true;
    }
    // A placeholder that makes room; add_to() writes the real entry number over it.
    category_of_line_.insert(category_of_line_.begin() + static_cast<std::ptrdiff_t>(i), -1);
    add_to(entry_of(line.line_category().name()), index, amount);
    if (appended && !totals_dirty_) {
        // The walk over every line ends with this one: its amount is the last one added.
        net_ += amount;
        if (amount < 0) expense_ += amount;
    } else {
        totals_dirty_ = true;
    }
}

void statement_sums::line_removed(int index) {
    const auto i = static_cast<std::size_t>(index);
    // Works from the kept copies, so it must come before they are erased, and it needs nothing
    // from the statement.
    take_from(category_of_line_[i], index, amounts_[i]);
    amounts_.erase(amounts_.begin() + static_cast<std::ptrdiff_t>(i));
    dates_.erase(dates_.begin() + static_cast<std::ptrdiff_t>(i));
    range_dirty_ = true;
    category_of_line_.erase(category_of_line_.begin() + static_cast<std::ptrdiff_t>(i));
    // The removed index is already out of its list: with 3 removed, {1, 5} becomes {1, 4}.
    shift_indexes(index + 1, -1);
    totals_dirty_ = true;
}

// Adds up only what is dirty, in line order, and clears the marks, so that asking again costs
// nothing more. The amounts come from the copies, which is why they must be current before a sum
// is read.
void statement_sums::settle() const {
    for (const int entry : dirty_) {
        const category_entry& e = entries_[static_cast<std::size_t>(entry)];
        double total = 0;
        for (const int line : e.lines) total += amounts_[static_cast<std::size_t>(line)];
        e.total = total;
        e.dirty = false;
    }
    dirty_.clear();
    if (totals_dirty_) {
        double net = 0;
        double expense = 0;
        for (const double amount : amounts_) {
            net += amount;
            if (amount < 0) expense += amount;
        }
        net_ = net;
        expense_ = expense;
        totals_dirty_ = false;
    }
}

double statement_sums::net() const {
    settle();
    return net_;
}

double statement_sums::expense() const {
    settle();
    return expense_;
}

double statement_sums::total(std::string_view name) const {
    // An empty name asks for all the lines together; a name without an entry gives 0.
    if (name.empty()) return net();
    const int found = table_.find(name);
    if (found < 0) return 0.0;
    settle();
    return entries_[static_cast<std::size_t>(found)].total;
}

std::optional<std::pair<double, double>> statement_sums::date_range() const {
    // Sums made by the constructor keep no dates and so have no range.
    if (!tracking_ || dates_.empty()) return std::nullopt;
    if (range_dirty_) {
        double earliest = dates_.front();
        double latest = earliest;
        for (const double date : dates_) {
            if (date < earliest) earliest = date;
            if (date > latest) latest = date;
        }
        earliest_ = earliest;
        latest_ = latest;
        range_dirty_ = false;
    }
    return std::pair{earliest_, latest_};
}

// Needs no settle(), as the count is kept exact at every change. A category with 100 and -5 counts
// as having an expense although its total is 95.
bool statement_sums::has_expense(std::string_view name) const {
    const int found = table_.find(name);
    return found >= 0 && entries_[static_cast<std::size_t>(found)].expense_lines > 0;
}

}  // namespace lumvex
