/*
 * Turns categorised statement lines into monthly sums and compares one month with those before it.
 * Adding a saved file only stores its lines and marks the history dirty; the first query that
 * needs the counts runs settle(), which orders the files, indexes their lines by day and amount,
 * drops repeats across files, counts the loaded statement last and sums the columns. Once settled,
 * a change of the loaded statement redoes just its own part. The free functions below work on the
 * finished columns: they take medians over earlier months and give them as a comparison, advice
 * lines or a table of text.
 */
#include "analysis/month_history.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>

#include "analysis/advisor.h"
#include "analysis/description_normaliser.h"
#include "platform/convert.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/texts.h"
#include "statement/standard_statement.h"

namespace lumvex {

// March 2026 gives 2026 * 12 + 3 - 1 = 24314. Consecutive months differ by 1 across a year's end
// too, so months can be ordered and compared as plain integers.
month_number month_of_day(double day_number) {
    const civil_date date = decode_date(day_number);
    return date.year * 12 + date.month - 1;
}

// Undoes month_of_day's sum: 24314 / 12 = 2026 and 24314 % 12 + 1 = 3 give "2026-03". The year is
// padded to four digits because parse_month_label takes exactly seven characters.
std::string month_label(month_number month) {
    const int year = month / 12;
    const int number = month % 12 + 1;
    std::string text = std::to_string(year);
    while (text.size() < 4) text.insert(text.begin(), '0');
    text += number < 10 ? "-0" : "-";
    text += std::to_string(number);
    return text;
}

std::optional<month_number> parse_month_label(std::string_view text) {
    if (text.size() != 7 || text[4] != '-') return std::nullopt;
    const auto year = try_parse_int(text.substr(0, 4));
    const auto month = try_parse_int(text.substr(5, 2));
    if (!year || !month || *year < 1 || *month < 1 || *month > 12) return std::nullopt;
    // The year's four characters must be digits whatever other forms try_parse_int accepts, so
    // "+202-03" gives none.
    for (const char c : text.substr(0, 4))
        if (c < '0' || c > '9') return std::nullopt;
    return *year * 12 + *month - 1;
}

std::optional<month_number> majority_month(std::span<const statement_line> lines) {
    // The tie rule below needs the map's ascending order: with five lines in February and five in
    // March, March is met last and wins. Without lines the loop does not run and best stays empty.
    std::map<month_number, int> counts;
    for (const statement_line& line : lines) ++counts[month_of_day(line.date())];
    std::optional<month_number> best;
    int most = 0;
    for (const auto& [month, count] : counts)
        if (count >= most) {  // ascending months: a tie goes to the later one
            most = count;
            best = month;
        }
    return best;
}

// A binary search, so categories must stay sorted by name, byte for byte. sum_month fills them
// from a std::map, which gives that order.
double month_column::total(std::string_view category) const {
    const auto it = std::lower_bound(categories.begin(), categories.end(), category,
                                     [](const auto& entry, std::string_view name) { return entry.first < name; });
    return it != categories.end() && it->first == category ? it->second : 0.0;
}

// Mixes the three fields that line_key's equality compares. Amounts are hashed and compared as
// bits, so both zeros must already be one bit pattern when a key is made.
std::size_t month_history::key_hash::operator()(const line_key& key) const {
    std::size_t h = std::hash<std::string>()(key.description);
    h ^= std::hash<std::uint64_t>()(key.amount_bits) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= std::hash<int>()(key.day) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

// The date is cut to its whole day, so two times on one day give the same key. Amounts match by
// exact bits, without a tolerance. saved_key must build its keys the same way, or saved and loaded
// lines would no longer meet.
month_history::line_key month_history::key_of(double date, double amount, std::string_view description) {
    return {static_cast<int>(std::trunc(date)), std::bit_cast<std::uint64_t>(amount == 0 ? 0.0 : amount),
            normalise_description(description)};  // -0.0 and 0.0 are one amount
}

// A 64-bit value for day and amount that can be had without normalising a description. It must
// treat the date's fraction and -0.0 as key_of does, or equal lines would land in different
// groups. Different pairs may still share a value, so a match here is confirmed with the full key.
std::uint64_t month_history::day_amount(double date, double amount) {
    // Goes through a signed integer because converting a negative double straight to an unsigned
    // type is undefined.
    const auto day = static_cast<std::uint64_t>(static_cast<std::int64_t>(std::trunc(date)));
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(amount == 0 ? 0.0 : amount);
    return bits ^ (day * 0x9e3779b97f4a7c15ULL);
}

namespace {

history_line history_line_of(const statement_line& line, int file) {
    return {line.date(), line.amount(), std::string(line.description()), std::string(line.line_category().name()),
            file};
}

}  // namespace

// Stores the lines and leaves all counting to settle(), so adding many files costs one count, not
// one per file. A file's index is its position in saved_ and also in paths_, so the two must grow
// together.
void month_history::add_file(std::string path, std::span<const statement_line> lines) {
    const std::optional<month_number> month = majority_month(lines);
    // Returns before either list grows, so a file without lines takes no index.
    if (!month) return;
    const int index = static_cast<int>(saved_.size());
    saved_file file;
    file.month = *month;
    file.lines.reserve(lines.size());
    file.day_amounts.reserve(lines.size());
    for (const statement_line& line : lines) {
        file.lines.push_back(history_line_of(line, index));
        file.day_amounts.push_back(day_amount(line.date(), line.amount()));
    }
    // Empty slots, one per line, that saved_key fills when a description is first needed.
    file.normalised.resize(lines.size());
    file.normalised_known.assign(lines.size(), false);
    saved_.push_back(std::move(file));
    paths_.push_back(std::move(path));
    dirty_ = true;
}

// Gives the same key as key_of would, but keeps the normalised description for the next call. The
// cache is mutable, so a const query can write to it.
month_history::line_key month_history::saved_key(int file, int line) const {
    const saved_file& f = saved_[static_cast<std::size_t>(file)];
    const auto at = static_cast<std::size_t>(line);
    const history_line& l = f.lines[at];
    if (!f.normalised_known[at]) {
        f.normalised[at] = normalise_description(l.description);
        f.normalised_known[at] = true;
    }
    return {static_cast<int>(std::trunc(l.date)), std::bit_cast<std::uint64_t>(l.amount == 0 ? 0.0 : l.amount),
            f.normalised[at]};
}

// Finds the saved lines with this day and amount value. The hash set answers a miss without the
// binary search. The probe's zeros play no part, since the comparison looks at day_amount alone.
// The span points into by_day_amount_ and holds until settle() rebuilds it.
std::span<const month_history::day_amount_entry> month_history::group_of(std::uint64_t day_amount) const {
    if (!saved_day_amounts_.contains(day_amount)) return {};
    const auto [first, last] = std::equal_range(
        by_day_amount_.begin(), by_day_amount_.end(), day_amount_entry{day_amount, 0, 0, 0},
        [](const day_amount_entry& a, const day_amount_entry& b) { return a.day_amount < b.day_amount; });
    return {first, last};
}

// settle() makes no saved_counts_ entry for a line that is alone in its group, so a group of one
// is compared directly. For larger groups the stored count is the highest that one file reached:
// files holding a line twice and three times give 3.
int month_history::saved_count(const line_key& key, std::span<const day_amount_entry> group) const {
    if (group.empty()) return 0;
    if (group.size() == 1) return saved_key(group[0].file, group[0].line) == key ? 1 : 0;
    const auto found = saved_counts_.find(key);
    return found == saved_counts_.end() ? 0 : found->second;
}

// The lines are copied in full, since later files may change which of them are shared and they
// must then be counted again.
void month_history::set_live(std::span<const statement_line> lines) {
    const std::optional<month_number> before = live_month_;
    live_all_.clear();
    live_all_.reserve(lines.size());
    for (const statement_line& line : lines) live_all_.push_back(history_line_of(line, -1));
    live_month_ = majority_month(lines);
    // While files wait to be counted the saved index is out of date; settle() will count the
    // loaded statement along with them.
    if (dirty_) return;
    // Must come before the sums, which take the loaded statement's lines from live_lines_.
    count_live();
    // live_month_ is already the new month here, so summing the old one takes the loaded lines out
    // of its column, or removes the column when no saved file belongs to it.
    if (before && before != live_month_) sum_month(*before);
    if (live_month_) sum_month(*live_month_);
}

// The reference, like the pointer find() gives, looks into months_, which set_live and a later
// settle() change. Fetch it again after either.
const std::vector<month_column>& month_history::months() const {
    settle();
    return months_;
}

const month_column* month_history::find(month_number month) const {
    settle();
    const auto it = std::lower_bound(months_.begin(), months_.end(), month,
                                     [](const month_column& c, month_number m) { return c.month < m; });
    return it != months_.end() && it->month == month ? &*it : nullptr;
}

std::vector<std::pair<std::string, int>> month_history::live_overlap() const {
    settle();
    std::vector<std::pair<std::string, int>> result;
    for (const auto& [file, count] : live_overlap_) result.emplace_back(paths_[file], count);
    return result;
}

const std::vector<bool>& month_history::live_shared() const {
    settle();
    return live_shared_;
}

// The steps build on each other: the file order, the index by day and amount, the lines the saved
// files add, the loaded statement's share, and last the sums. The helpers called here read the
// half-built state directly and do not call settle() themselves.
void month_history::settle() const {
    if (!dirty_) return;
    dirty_ = false;
    order_.resize(saved_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
    // Stable, so files of the same month keep the order in which they were added. That order
    // decides which file's copy of a shared line is counted.
    std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) { return saved_[a].month < saved_[b].month; });
    const std::vector<int>& order = order_;

    by_day_amount_.clear();
    for (int rank = 0; rank < static_cast<int>(order.size()); ++rank) {
        const saved_file& file = saved_[static_cast<std::size_t>(order[rank])];
        for (int i = 0; i < static_cast<int>(file.lines.size()); ++i)
            by_day_amount_.push_back({file.day_amounts[static_cast<std::size_t>(i)], rank, order[rank], i});
    }
    // Puts equal day_amount values side by side for equal_range in group_of; within a group the
    // entries follow the files' count order.
    std::sort(by_day_amount_.begin(), by_day_amount_.end());
    saved_day_amounts_.clear();
    saved_day_amounts_.reserve(by_day_amount_.size());
    for (const day_amount_entry& e : by_day_amount_) saved_day_amounts_.insert(e.day_amount);

    saved_counts_.clear();
    saved_lines_.clear();
    for (const int index : order) {
        const saved_file& file = saved_[static_cast<std::size_t>(index)];
        // The order runs by month, so files of one month are neighbours and looking at the last
        // entry is enough.
        if (saved_lines_.empty() || saved_lines_.back().first != file.month)
            saved_lines_.emplace_back(file.month, std::vector<history_line>{});
        std::vector<history_line>& into = saved_lines_.back().second;
        // A line counts as often as this file holds it beyond what the files before it added.
        // Only a line whose day and amount another line has can be such a line.
        key_counts seen;
        // seen starts afresh for each file while saved_counts_ runs across all files, of other
        // months too. If the first file holds a line twice and the second three times, the second
        // adds its third copy alone. A line in both a January and a February file therefore counts
        // in January.
        for (std::size_t i = 0; i < file.lines.size(); ++i) {
            // A line alone in its group cannot repeat another, so it is added without normalising
            // its description.
            if (group_of(file.day_amounts[i]).size() == 1) {
                into.push_back(file.lines[i]);
                continue;
            }
            const line_key key = saved_key(index, static_cast<int>(i));
            const int occurrence = ++seen[key];
            int& added = saved_counts_[key];
            if (occurrence > added) {
                added = occurrence;
                into.push_back(file.lines[i]);
            }
        }
    }
    // Needs the finished saved_counts_ and order_, and leaves the live_lines_ that the sums below
    // add.
    count_live();
    months_.clear();
    for (const auto& [month, lines] : saved_lines_) sum_month(month);
    // The loaded statement's month may have no saved file and so be absent from saved_lines_. If
    // it was summed above, the column is simply replaced by an equal one.
    if (live_month_) sum_month(*live_month_);
}

// The first pass marks the shared lines against what all saved files added; the second counts the
// overlap with each file on its own. A line in two files thus appears in both files' counts but is
// marked once.
std::pair<std::vector<bool>, std::vector<std::pair<int, int>>> month_history::shared_lines(
    std::size_t count, const line_reader& line) const {
    std::vector<bool> shared(count, false);
    std::vector<std::pair<int, int>> files;
    key_counts counts;
    for (std::size_t i = 0; i < count; ++i) {
        const auto [date, amount, description] = line(i);
        const std::span<const day_amount_entry> group = group_of(day_amount(date, amount));
        // Most of the saving is here: a line whose day and amount no saved file has is passed over
        // before its description is normalised.
        if (group.empty()) continue;
        line_key key = key_of(date, amount, description);
        const int occurrence = ++counts[key];
        // With three equal lines given and two counted from the saved files, the first two are
        // shared and the third is not.
        if (occurrence <= saved_count(key, group)) shared[i] = true;
    }
    if (counts.empty()) return {std::move(shared), std::move(files)};
    // Each file holds a line as often as its lines of that day and amount have its key.
    std::vector<int> in_both(saved_.size(), 0);
    std::vector<int> held(saved_.size(), 0);
    for (const auto& [key, live_count] : counts) {
        // The key holds the day and the exact bits of the amount, so day_amount gives the same
        // group as it did for the original line.
        const double amount = std::bit_cast<double>(key.amount_bits);
        const std::span<const day_amount_entry> group = group_of(day_amount(key.day, amount));
        for (const day_amount_entry& e : group)
            if (saved_key(e.file, e.line) == key) ++held[static_cast<std::size_t>(e.file)];
        // held now has each file's copies of this key. Each file adds the smaller of the two
        // counts, so 2 copies against 3 given add 2. Setting h to 0 keeps the file's further
        // entries from adding again and leaves held clear for the next key.
        for (const day_amount_entry& e : group) {
            int& h = held[static_cast<std::size_t>(e.file)];
            if (h > 0) {
                in_both[static_cast<std::size_t>(e.file)] += std::min(h, live_count);
                h = 0;
            }
        }
    }
    for (const int index : order_)
        if (in_both[static_cast<std::size_t>(index)] > 0)
            files.emplace_back(index, in_both[static_cast<std::size_t>(index)]);
    return {std::move(shared), std::move(files)};
}

// Counts the given lines against the saved files and leaves the loaded statement's results as they
// are.
month_history::overlap month_history::overlap_of(std::span<const statement_line> lines) const {
    settle();
    auto [shared, files] = shared_lines(lines.size(), [&](std::size_t i) {
        return std::tuple<double, double, std::string_view>(lines[i].date(), lines[i].amount(), lines[i].description());
    });
    overlap result;
    result.shared = std::move(shared);
    for (const auto& [file, count] : files) result.files.emplace_back(paths_[file], count);
    return result;
}

// The group is tested first, so key_of normalises the description only when some saved line could
// match.
bool month_history::holds(const statement_line& line) const {
    settle();
    const std::span<const day_amount_entry> group = group_of(day_amount(line.date(), line.amount()));
    return !group.empty() && saved_count(key_of(line.date(), line.amount(), line.description()), group) > 0;
}

// Lines that are shared stay out of live_lines_, since their amounts are already in a saved file's
// month, which need not be the loaded statement's own.
void month_history::count_live() const {
    auto [shared, files] = shared_lines(live_all_.size(), [&](std::size_t i) {
        const history_line& line = live_all_[i];
        return std::tuple<double, double, std::string_view>(line.date, line.amount, line.description);
    });
    live_shared_ = std::move(shared);
    live_overlap_ = std::move(files);
    live_lines_.clear();
    for (std::size_t i = 0; i < live_all_.size(); ++i)
        if (!live_shared_[i]) live_lines_.push_back(live_all_[i]);
}

// Builds the month's column anew from the counted lines, then replaces, inserts or removes it in
// months_. It relies on saved_lines_ and live_lines_ being up to date.
void month_history::sum_month(month_number month) const {
    month_column column;
    column.month = month;
    const auto saved = std::find_if(saved_lines_.begin(), saved_lines_.end(),
                                    [month](const auto& entry) { return entry.first == month; });
    if (saved != saved_lines_.end()) column.lines = saved->second;
    // Lists every file of the month, even one whose lines were all counted from earlier files, so
    // such a month keeps its column.
    for (std::size_t i = 0; i < saved_.size(); ++i)
        if (saved_[i].month == month) column.files.push_back(static_cast<int>(i));
    if (live_month_ == month) {
        column.live = true;
        column.lines.insert(column.lines.end(), live_lines_.begin(), live_lines_.end());
    }
    // Each total adds its lines in the order they count, as the tree of one file adds them.
    std::map<std::string, double, std::less<>> totals;
    // Floating-point sums depend on the order of adding, so sorting or regrouping the lines here
    // could change the last digits. An amount of 0 changes no sum but still enters its category in
    // the totals.
    for (const history_line& line : column.lines) {
        auto it = totals.find(line.category);
        if (it == totals.end()) it = totals.emplace(line.category, 0.0).first;
        it->second = it->second + line.amount;
        if (line.amount > 0) column.income = column.income + line.amount;
        if (line.amount < 0) column.expense = column.expense + line.amount;
        column.profit = column.profit + line.amount;
    }
    column.categories.assign(totals.begin(), totals.end());

    // Keeps months_ sorted by month, which this search, find() and the walks over earlier months
    // rely on.
    const auto at = std::lower_bound(months_.begin(), months_.end(), month,
                                     [](const month_column& c, month_number m) { return c.month < m; });
    const bool present = at != months_.end() && at->month == month;
    if (column.files.empty() && !column.live) {
        if (present) months_.erase(at);
    } else if (present) {
        *at = std::move(column);
    } else {
        months_.insert(at, std::move(column));
    }
}

std::string overlap_message(int lines, const std::string& path) {
    return shared_lines_text(lines, std::filesystem::path(path).filename().string());
}

// Problems with single files are collected rather than thrown, so one unreadable file does not
// cost the others. A folder that cannot be opened gives an empty history with one problem.
month_history read_month_folder(const std::string& folder, const month_folder_reading& how) {
    namespace fs = std::filesystem;
    month_history history;
    std::vector<fs::path> paths;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        history.add_problem(open_error(folder).what());
        return history;
    }
    std::error_code skip_ec;
    // Both paths are made canonical so that the loaded file is recognised even when its path is
    // spelt differently, such as relative or through a link. Left in, it would be counted as a
    // saved file and its loaded lines would all seem shared.
    const fs::path skip = how.skip.empty() ? fs::path() : fs::weakly_canonical(how.skip, skip_ec);
    for (const fs::directory_entry& entry : it) {
        std::error_code entry_ec;
        if (!entry.is_regular_file(entry_ec) || entry.path().extension() != ".tvln") continue;
        if (!skip.empty()) {
            std::error_code same_ec;
            if (fs::weakly_canonical(entry.path(), same_ec) == skip) continue;
        }
        paths.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting makes the order of adding, and with it which file of
    // a month counts first, the same on every run.
    std::sort(paths.begin(), paths.end());
    const int total = static_cast<int>(paths.size());
    for (int i = 0; i < total; ++i) {
        // Stops before the next file; the files read so far stay in the history and are still
        // counted below.
        if (how.cancel && how.cancel->load()) break;
        const std::string path = paths[i].string();
        // On failure file_size returns the largest possible value, so the error code is checked
        // too; otherwise a file of unknown size would be reported as too large instead of going on
        // to the load.
        std::error_code size_ec;
        // A month of a household is a few hundred lines: a file of millions is no month, and reading
        // it would cost the window what the whole history is meant to cost.
        if (fs::file_size(paths[i], size_ec) > max_month_file_bytes && !size_ec) {
            history.add_problem(month_file_too_large_text(paths[i].filename().string()));
            // A skipped file also counts as done, so the progress can reach the total.
            if (how.progress) how.progress(i + 1, total);
            continue;
        }
        try {
            standard_statement statement(path);  // a path ending in .tvln is its own categorised file
            statement.load_categorised();
            history.add_file(path, std::span(statement.lines().data(), statement.lines().size()));
        } catch (const std::exception& e) {
            history.add_problem(e.what());
        }
        if (how.progress) how.progress(i + 1, total);
    }
    // Counted here, on the reading thread, not where the history is first looked at.
    (void)history.months();
    return history;
}

// Takes a copy because it sorts. An even number of values gives the mean of the middle two: 10,
// 40, 20, 30 sort to 10, 20, 30, 40 and give 25.
double median_of(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    if (values.size() % 2 == 1) return values[mid];
    return (values[mid - 1] + values[mid]) / 2;
}

// The month's own figures come from the caller, not from its column in the history; the history
// supplies the earlier months alone. The loaded statement's column is left out even when it is
// earlier.
month_comparison compare_month(const month_history& history, month_number month,
                               const std::vector<std::pair<std::string, double>>& totals, double profit, int span) {
    month_comparison result;
    result.month = month;
    result.this_profit = profit;
    std::vector<const month_column*> earlier;
    for (const month_column& column : history.months())
        if (column.month < month && !column.live) earlier.push_back(&column);
    // months() runs from the earliest, so the surplus is cut from the front: of 14 earlier months
    // with a span of 12, the first two go.
    if (static_cast<int>(earlier.size()) > span) earlier.erase(earlier.begin(), earlier.end() - span);
    for (const month_column* column : earlier) result.earlier.push_back(column->month);

    std::map<std::string, double, std::less<>> names;
    // The names of this month and of the earlier ones together. try_emplace leaves a total already
    // there, and gives 0 to a category that only earlier months have, so one that stopped is still
    // compared.
    for (const auto& [name, total] : totals) names[name] = total;
    for (const month_column* column : earlier)
        for (const auto& [name, total] : column->categories) names.try_emplace(name, 0.0);
    std::vector<double> values;
    for (const auto& [name, this_month] : names) {
        values.clear();
        // A month without the category adds a 0, so a cost met in one month of three, say 0, 0 and
        // -90, has a median of 0.
        for (const month_column* column : earlier) values.push_back(column->total(name));
        category_comparison c;
        c.name = name;
        c.this_month = this_month;
        c.median = median_of(values);
        c.difference = this_month - c.median;
        // Divides by the median's size so that the sign follows the difference: -250 against a
        // median of -200 is -50, or -25 percent, though the expense grew.
        if (c.median != 0) c.percent = c.difference / std::abs(c.median) * 100;
        result.categories.push_back(std::move(c));
    }
    const auto median_over = [&](auto field) {
        values.clear();
        for (const month_column* column : earlier) values.push_back(field(*column));
        return median_of(values);
    };
    result.median_profit = median_over([](const month_column& c) { return c.profit; });
    result.median_income = median_over([](const month_column& c) { return c.income; });
    result.median_expense = median_over([](const month_column& c) { return c.expense; });
    return result;
}

namespace {

// How far a category's size is from its median month's: expenses and income alike by their size.
double size_difference(const category_comparison& c) { return std::abs(c.this_month) - std::abs(c.median); }

// Drops the sign because the direction is passed to the text separately; -12.6 gives "13".
std::string whole_percent(double value) { return std::to_string(std::llround(std::abs(value))); }

}  // namespace

std::vector<std::string> history_advice(const month_comparison& comparison, std::string_view currency,
                                        const std::vector<std::string>& exclusions) {
    std::vector<std::string> lines;
    const int months = static_cast<int>(comparison.earlier.size());
    // Leaves the result wholly empty, without even the blank line that opens the paragraph.
    if (comparison.earlier.size() < earlier_months_compared) return lines;

    // Pointers into comparison.categories, which outlives them. Categories of unchanged size are
    // dropped here, so they cannot take one of the three places.
    std::vector<const category_comparison*> furthest;
    for (const category_comparison& c : comparison.categories)
        if (size_difference(c) != 0 && std::find(exclusions.begin(), exclusions.end(), c.name) == exclusions.end())
            furthest.push_back(&c);
    // Stable, so categories equally far off stay in name order.
    std::stable_sort(furthest.begin(), furthest.end(), [](const auto* a, const auto* b) {
        return std::abs(size_difference(*a)) > std::abs(size_difference(*b));
    });
    if (furthest.size() > 3) furthest.resize(3);

    // The paragraph opens with an empty line. It is there even when no category is left, since the
    // median month's line follows in any case.
    lines.emplace_back();
    for (const category_comparison* c : furthest) {
        const std::string amount = format_money(currency, std::abs(c->this_month));
        const double difference = size_difference(*c);
        // Without a median there is nothing to divide by, so this case has a text without a
        // percent. Otherwise sizes are compared: an expense of -250 against -200 is 50 larger, or
        // 25 percent.
        if (c->median == 0)
            lines.push_back(month_without_median_text(c->name, amount, months));
        else
            lines.push_back(month_against_median_text(c->name, amount, difference > 0,
                                                      whole_percent(difference / std::abs(c->median) * 100),
                                                      format_money(currency, std::abs(c->median)), months));
    }
    // The sign only chooses the wording; both amounts are passed without it. The yearly figure is
    // twelve times the median month.
    const double kept = comparison.median_profit;
    lines.push_back(median_month_text(kept >= 0, format_money(currency, std::abs(kept)),
                                      format_money(currency, std::abs(kept * 12))));
    return lines;
}

month_table make_month_table(const month_history& history, month_number first, month_number last,
                             const month_table_labels& labels) {
    month_table table;
    std::vector<const month_column*> shown;
    for (const month_column& column : history.months())
        if (column.month >= first && column.month <= last) {
            shown.push_back(&column);
            table.months.push_back(column.month);
        }
    // Without a month in the range the table stays empty: no compared month and no rows, not even
    // the three sums.
    if (shown.empty()) return table;
    // The last month shown is compared unless the loaded statement's is in the range. Months after
    // the compared one still get cells but stay out of the medians.
    const month_column* compared = shown.back();
    for (const month_column* column : shown)
        if (column->live) compared = column;
    table.compared = compared->month;

    // Serves as a sorted set of names; the zeros are not used. A category of any shown month gets
    // a row, with 0 in the months that lack it.
    std::map<std::string, int, std::less<>> names;
    for (const month_column* column : shown)
        for (const auto& entry : column->categories) names.try_emplace(entry.first, 0);
    for (const auto& entry : names) table.row_names.push_back(entry.first);
    table.category_rows = static_cast<int>(table.row_names.size());
    // These three must keep the order in which value() below picks income, expense and profit by
    // their distance from category_rows.
    table.row_names.push_back(labels.income);
    table.row_names.push_back(labels.expense);
    table.row_names.push_back(labels.profit);

    const auto value = [&](int row, const month_column& column) {
        if (row < table.category_rows) return column.total(table.row_names[row]);
        if (row == table.category_rows) return column.income;
        if (row == table.category_rows + 1) return column.expense;
        return column.profit;
    };
    for (int row = 0; row < static_cast<int>(table.row_names.size()); ++row) {
        std::vector<double> cells;
        std::vector<double> before;
        double this_month = 0;
        for (const month_column* column : shown) {
            cells.push_back(value(row, *column));
            if (column == compared)
                this_month = cells.back();
            else if (column->month < compared->month)
                before.push_back(cells.back());
        }
        table.cells.push_back(std::move(cells));
        const double median = median_of(before);
        table.medians.push_back(median);
        // With no month before the compared one, the median is still given as 0 but the difference
        // and percent are left without a value. Every row adds one entry to each list, since
        // month_table_lines reads them by the same index.
        if (before.empty()) {
            table.differences.emplace_back();
            table.percents.emplace_back();
        } else {
            table.differences.emplace_back(this_month - median);
            table.percents.push_back(median != 0 ? std::optional<double>((this_month - median) / std::abs(median) * 100)
                                                 : std::nullopt);
        }
    }
    return table;
}

// Rounds to whole tenths first and writes digits from integers, so the point does not depend on a
// locale. -16.14 becomes -161 tenths and "-16.1". The sign is written apart, since -4 / 10 is 0
// and would lose it; -0.04 rounds to 0 tenths and gives "0.0" without a minus.
std::string one_decimal_text(double value) {
    const long long tenths = std::llround(value * 10);
    const long long size = tenths < 0 ? -tenths : tenths;
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(size / 10) + "." + std::to_string(size % 10);
    return text;
}

std::vector<std::string> month_table_lines(const month_table& table, char separator, const month_table_labels& labels) {
    std::vector<std::string> lines;
    std::string heading = labels.category;
    for (const month_number month : table.months) heading += separator + month_label(month);
    heading += separator + labels.median + separator + labels.difference + separator + labels.percent;
    lines.push_back(std::move(heading));
    for (std::size_t row = 0; row < table.row_names.size(); ++row) {
        std::string line = table.row_names[row];
        for (const double cell : table.cells[row]) {
            line += separator;
            append_fixed2(line, cell);
        }
        line += separator;
        append_fixed2(line, table.medians[row]);
        // The separator is written whether or not a value follows, so a missing difference or
        // percent leaves an empty cell and the columns still match the heading.
        line += separator;
        if (table.differences[row]) append_fixed2(line, *table.differences[row]);
        line += separator;
        if (table.percents[row]) line += one_decimal_text(*table.percents[row]);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace lumvex
