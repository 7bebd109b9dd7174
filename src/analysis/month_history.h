#pragma once
// The user's months: the categorised files of one folder, each counted as the calendar month that
// holds most of its lines, summed per category. A line that two files share (the same day, amount
// and normalised description) counts once: files count in the order of their months, then of
// their paths, and a file adds a line only as often as it holds it beyond what the files before it
// held. The loaded statement counts last, in a column of its own month that an edit changes alone.
// No file is ever changed.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "statement/statement_line.h"

namespace lumvex {

// A calendar month as year * 12 + month - 1.
using month_number = int;
[[nodiscard]] month_number month_of_day(double day_number);
// "2026-03"
[[nodiscard]] std::string month_label(month_number month);
// "2026-03" back to its month; none for any other text.
[[nodiscard]] std::optional<month_number> parse_month_label(std::string_view text);
// The month that holds most of the lines (of two as full, the later one); none without lines.
[[nodiscard]] std::optional<month_number> majority_month(std::span<const statement_line> lines);

// A line as the history counts it, with the file it was counted from.
struct history_line {
    double date = 0;
    double amount = 0;
    std::string description;
    std::string category;
    int file = -1;  // index into month_history::files(); -1 for the loaded statement
};

// One month's sums. Each category's total adds its lines' amounts in the order they were counted,
// so that a month of one file has the very totals the file's tree shows.
struct month_column {
    month_number month = 0;
    std::vector<history_line> lines;
    std::vector<std::pair<std::string, double>> categories;  // by name, byte for byte
    double income = 0;                                       // the amounts above 0
    double expense = 0;                                      // the amounts below 0
    double profit = 0;                                       // all amounts
    std::vector<int> files;
    bool live = false;  // the loaded statement counts in it

    // The category's total; 0 for a name no line of the month carries.
    [[nodiscard]] double total(std::string_view category) const;
};

// A month is compared with the earlier ones only when there are at least this many.
inline constexpr std::size_t earlier_months_compared = 3;

class month_history {
public:
    // Counts a saved file after those added before it of its month (files count in the order of
    // their months, then as added); a file without lines adds no month.
    void add_file(std::string path, std::span<const statement_line> lines);
    // A file that could not be read: named in problems(), left out of the months.
    void add_problem(std::string message) { problems_.push_back(std::move(message)); }

    // The loaded statement (no lines: none), counted after every saved file. Only its month's
    // column (and the one it had before) is summed again.
    void set_live(std::span<const statement_line> lines);

    [[nodiscard]] const std::vector<std::string>& files() const { return paths_; }
    [[nodiscard]] const std::vector<std::string>& problems() const { return problems_; }
    // Every month with a file or the loaded statement, the earliest first.
    [[nodiscard]] const std::vector<month_column>& months() const;
    [[nodiscard]] const month_column* find(month_number month) const;
    // Whether the history can hold the earlier months a comparison needs (cheap: no line is read).
    [[nodiscard]] bool enough_to_compare() const { return months().size() >= earlier_months_compared; }
    // The month of a saved file.
    [[nodiscard]] month_number file_month(int file) const { return saved_[file].month; }
    // The loaded statement's month; none without one.
    [[nodiscard]] std::optional<month_number> live_month() const { return live_month_; }

    // For each saved file that holds lines of the loaded statement, how many (as often as both
    // hold a line), in the order the files count.
    [[nodiscard]] std::vector<std::pair<std::string, int>> live_overlap() const;
    // For each line of the loaded statement: whether a saved file holds it too.
    [[nodiscard]] const std::vector<bool>& live_shared() const;

    // The same for any lines, without counting them: which saved files hold some of them (and
    // how many), and which of them a saved file holds. Only a line whose day and amount a saved
    // file has is normalised, so that a large statement costs little more than a look-up a line.
    struct overlap {
        std::vector<std::pair<std::string, int>> files;
        std::vector<bool> shared;
    };
    [[nodiscard]] overlap overlap_of(std::span<const statement_line> lines) const;
    // Whether a saved file holds a line like this one (the same day, amount and normalised
    // description).
    [[nodiscard]] bool holds(const statement_line& line) const;

private:
    struct line_key {
        int day;
        std::uint64_t amount_bits;
        std::string description;
        bool operator==(const line_key&) const = default;
    };
    struct key_hash {
        std::size_t operator()(const line_key& key) const;
    };
    using key_counts = std::unordered_map<line_key, int, key_hash>;
    struct saved_file {
        month_number month = 0;
        std::vector<history_line> lines;
        std::vector<std::uint64_t> day_amounts;
        // A description is normalised only when another line has its day and amount.
        mutable std::vector<std::string> normalised;
        mutable std::vector<bool> normalised_known;
    };
    // A saved line by its day and amount, with its file's place in the count order.
    struct day_amount_entry {
        std::uint64_t day_amount;
        int rank;
        int file;
        int line;
        auto operator<=>(const day_amount_entry&) const = default;
    };

    static line_key key_of(double date, double amount, std::string_view description);
    static std::uint64_t day_amount(double date, double amount);
    void settle() const;
    [[nodiscard]] line_key saved_key(int file, int line) const;
    [[nodiscard]] std::span<const day_amount_entry> group_of(std::uint64_t day_amount) const;
    // How often the saved files added a line of this key (whose day and amount are the group's).
    [[nodiscard]] int saved_count(const line_key& key, std::span<const day_amount_entry> group) const;
    void count_live() const;
    // Which of count lines a saved file holds (as often as it holds them) and how many each file
    // shares; line(i) gives a line's date, amount and description.
    using line_reader = std::function<std::tuple<double, double, std::string_view>(std::size_t)>;
    [[nodiscard]] std::pair<std::vector<bool>, std::vector<std::pair<int, int>>> shared_lines(
        std::size_t count, const line_reader& line) const;
    void sum_month(month_number month) const;

    std::vector<std::string> paths_;
    std::vector<std::string> problems_;
    std::vector<saved_file> saved_;
    std::vector<history_line> live_all_;
    std::optional<month_number> live_month_;

    // Counted on demand, since a folder adds its files one by one.
    mutable bool dirty_ = false;
    mutable std::vector<int> order_;   // the saved files' indexes in the order they count
    mutable key_counts saved_counts_;  // what the saved files added, per line that shares its day and amount
    mutable std::vector<day_amount_entry> by_day_amount_;          // every saved line, sorted
    mutable std::unordered_set<std::uint64_t> saved_day_amounts_;  // a look-up before the search
    mutable std::vector<std::pair<month_number, std::vector<history_line>>> saved_lines_;  // per month
    mutable std::vector<history_line> live_lines_;           // the loaded statement's lines the saved files lack
    mutable std::vector<std::pair<int, int>> live_overlap_;  // (file, lines)
    mutable std::vector<bool> live_shared_;
    mutable std::vector<month_column> months_;
};

// A percent with one decimal and a point, as the table gives it: "-16.1".
[[nodiscard]] std::string one_decimal_text(double value);

// "12 lines of this statement are also in 'feb.tvln'" (the file's name without its folder).
[[nodiscard]] std::string overlap_message(int lines, const std::string& path);

// Reads every regular file named *.tvln of the folder (not of folders below it), in name order,
// but the one at skip (the loaded statement's own file). A file that cannot be read is named in
// the history's problems and left out. progress(done, total) runs after each file; cancel, when
// set, stops the reading between two files.
// A saved month larger than this (some 200,000 lines) is left out of the history and named.
inline constexpr std::uintmax_t max_month_file_bytes = 16u << 20;
struct month_folder_reading {
    std::string skip;
    std::function<void(int done, int total)> progress;
    const std::atomic<bool>* cancel = nullptr;
};
[[nodiscard]] month_history read_month_folder(const std::string& folder, const month_folder_reading& how = {});

// One category of a month against the months before it.
struct category_comparison {
    std::string name;
    double this_month = 0;
    double median = 0;              // of the category's totals over the earlier months (0 where it had none)
    double difference = 0;          // this_month - median
    std::optional<double> percent;  // difference against |median| in percent; none when it is 0
};

struct month_comparison {
    month_number month = 0;
    std::vector<month_number> earlier;            // the months compared with, the earliest first
    std::vector<category_comparison> categories;  // by name
    double this_profit = 0;
    double median_profit = 0;
    double median_income = 0;
    double median_expense = 0;
};

// The month of the given totals against at most span months of the history before it (the latest
// of them).
[[nodiscard]] month_comparison compare_month(const month_history& history, month_number month,
                                             const std::vector<std::pair<std::string, double>>& totals, double profit,
                                             int span = 12);
// The median of the values; 0 for none.
[[nodiscard]] double median_of(std::vector<double> values);

// The advice's paragraph on the user's own past: the (at most three) categories furthest from
// their median month, by amount, and what a median month keeps in a year. Empty with fewer than
// three earlier months. Categories in exclusions are left out.
[[nodiscard]] std::vector<std::string> history_advice(const month_comparison& comparison, std::string_view currency,
                                                      const std::vector<std::string>& exclusions);

// The table of categories by month from first to last, as tab-separated lines: a heading line
// ("category", the months, "median", "difference", "percent"), a line per category by name, then
// the income, expense and profit lines labelled as given. The median runs over the months shown
// before the month compared (the loaded statement's when shown, else the last); its difference
// and percent are that month's.
struct month_table_labels {
    std::string category = "category";
    std::string median = "median";
    std::string difference = "difference";
    std::string percent = "percent";
    std::string income = "(income)";
    std::string expense = "(expense)";
    std::string profit = "(profit)";
};
struct month_table {
    std::vector<month_number> months;
    std::optional<month_number> compared;
    std::vector<std::string> row_names;      // categories by name, then income, expense, profit
    std::vector<std::vector<double>> cells;  // [row][month]
    std::vector<double> medians;
    std::vector<std::optional<double>> differences;
    std::vector<std::optional<double>> percents;
    int category_rows = 0;
};
[[nodiscard]] month_table make_month_table(const month_history& history, month_number first, month_number last,
                                           const month_table_labels& labels = {});
// Each row as cells joined by the separator; amounts with two decimals and a point, a percent with
// one decimal; a cell with no value is empty.
[[nodiscard]] std::vector<std::string> month_table_lines(const month_table& table, char separator,
                                                         const month_table_labels& labels = {});

}  // namespace lumvex
