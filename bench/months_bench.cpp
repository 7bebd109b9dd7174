// The saved months: ten years of a household (120 files of 300 lines) read and summed, the Months
// window opened over them, and an edit of the loaded month summed again.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "analysis/month_history.h"
#include "platform/dates.h"
#include "statement/categorised_file.h"
#include "statement/statement_line.h"
#include "targets.h"

#ifdef LUMVEX_MONTHS_WINDOW
#include <QApplication>

#include "ui/user_dialogs.h"
#include "ui/view_months.h"
#endif

namespace lumvex::bench {
namespace {

constexpr int month_count = 120;
constexpr int lines_per_month = 300;

// Entry p here belongs to entry p of shops: 1 is Fuel and the fuel station. There is one category
// more than there are shops, so Household at the end is not given to a generated line.
const char* const categories[] = {"Groceries", "Fuel", "Eating out", "Electricity", "Medical", "Clothing",
                                  "Insurance", "Rent",  "Transport",  "Gifts",       "Books",   "Household"};
const char* const shops[] = {"pos purchase woolworths", "engen sandton", "nandos rosebank", "prepaid electricity",
                             "dischem pharmacy",        "mr price",      "debit order insurance",
                             "debit order rental agent", "uber trip",    "exclusive books", "checkers hyper"};

// k counts months from January 2016: 0 is 2016-1, 119 is 2025-12 and 120 is 2026-1. The generator
// is the caller's and moves on with each call, so successive months differ.
std::vector<statement_line> month_lines(int k, std::mt19937& random) {
    const int year = 2016 + k / 12;
    const int month = k % 12 + 1;
    std::uniform_int_distribution<int> day(1, 28);
    // The upper bound is the last index of shops, the shorter of the two arrays; a change to
    // either list has to keep it within both.
    std::uniform_int_distribution<int> pick(0, 10);
    std::uniform_real_distribution<double> amount(20, 900);
    std::vector<statement_line> lines;
    for (int i = 0; i < lines_per_month; ++i) {
        statement_line line;
        line.set_date(encode_date(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                                  static_cast<std::uint16_t>(day(random))));
        const int p = pick(random);
        line.set_amount(i == 0 ? 28500 : -std::round(amount(random) * 100) / 100);
        line.set_description(i == 0 ? "salary acme holdings" : shops[p]);
        line.line_category().set_name(i == 0 ? "Salary" : categories[p]);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Ten years of months in a folder of their own, made once.
const std::string& months_folder() {
    // The static local runs this on the first call only. The benchmarks call months_folder before
    // their timed loops, so writing the files is not part of a figure.
    static const std::string folder = [] {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lumvex-months-bench";
        // Clears what an earlier run left, so that the folder holds just the files written below.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::mt19937 random(2026);
        for (int k = 0; k < month_count; ++k)
            save_categorised_file((dir / (std::to_string(2016 + k / 12) + "-" + std::to_string(k % 12 + 1) + ".tvln"))
                                      .string(),
                                  month_lines(k, random));
        return dir.string();
    }();
    return folder;
}

// Each pass reads the folder into a new month_history, so nothing kept in the object shortens the
// next pass. The front() and back() calls need at least one month, which the generated folder
// provides.
void BM_months_read_and_sum(benchmark::State& state) {
    const std::string& folder = months_folder();
    for (auto _ : state) {
        const month_history history = read_month_folder(folder);
        const auto& months = history.months();
        const month_table table = make_month_table(history, months.front().month, months.back().month);
        benchmark::DoNotOptimize(table.cells.data());
    }
    // A plain total of 36,000 lines, not a rate.
    state.counters["lines"] = month_count * lines_per_month;
}
BENCHMARK(BM_months_read_and_sum)->Unit(benchmark::kMillisecond);

// The loaded month after a categorisation: only its column is summed again.
void BM_months_live_edit(benchmark::State& state) {
    month_history history = read_month_folder(months_folder());
    std::mt19937 random(7);
    // month_count is one past the last saved index, so the live month is January 2026 and does not
    // coincide with a file.
    std::vector<statement_line> live = month_lines(month_count, random);
    history.set_live(live);
    // Asks for the months once before timing, so that work done on the first request does not fall
    // into the first iteration.
    benchmark::DoNotOptimize(history.months().data());
    int i = 0;
    for (auto _ : state) {
        // The index wraps after 300 edits, so any number of iterations stays inside the vector.
        live[static_cast<std::size_t>(i++ % lines_per_month)].line_category().set_name("Household");
        history.set_live(live);
        benchmark::DoNotOptimize(history.months().data());
    }
}
BENCHMARK(BM_months_live_edit)->Unit(benchmark::kMicrosecond);

#ifdef LUMVEX_MONTHS_WINDOW
// The history is read before the loop and shared by the windows. An iteration covers building a
// window, handing it the history, showing it, handling the pending events and destroying it.
void BM_months_window_open(benchmark::State& state) {
    auto history = std::make_shared<month_history>(read_month_folder(months_folder()));
    benchmark::DoNotOptimize(history->months().data());
    ui::qt_user_dialogs dialogs;
    for (auto _ : state) {
        ui::Tform_months window(dialogs);
        window.set_history(history, QStringLiteral("months"), QStringLiteral("ZAR "));
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.table().cells.data());
    }
}
BENCHMARK(BM_months_window_open)->Unit(benchmark::kMillisecond);
#endif

// The names must match the registered functions: one that is not found has no value, and print
// counts its row as missed. That is why the window's row is compiled under the same condition as
// its benchmark.
bool check_targets(const collecting_reporter& results) {
    target_table table;
    table.at_most("120 months of 300 lines read and summed", seconds_of(results, "BM_months_read_and_sum"), 0.1, "s");
    table.at_most("an edit of the loaded month summed again", seconds_of(results, "BM_months_live_edit"), 0.01, "s");
#ifdef LUMVEX_MONTHS_WINDOW
    table.at_most("Months window open over 120 months (read apart)", seconds_of(results, "BM_months_window_open"),
                  0.2, "s");
#endif
    return table.print();
}

}  // namespace
}  // namespace lumvex::bench

int main(int argc, char** argv) {
#ifdef LUMVEX_MONTHS_WINDOW
    // Qt needs the application object before any widget is made, and it has to outlive the
    // benchmarks run below.
    QApplication app(argc, argv);
#endif
    return lumvex::bench::run_and_check(argc, argv, lumvex::bench::check_targets);
}
