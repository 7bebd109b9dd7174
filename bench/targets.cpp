/*
 * Turns a benchmark run into a pass or fail result. run_and_check runs the selected benchmarks
 * with a collecting_reporter, which prints the usual table and stores one figure per name. The
 * check function then looks those figures up and fills a target_table, whose print gives the
 * verdict that becomes the exit status. The check has to follow the run, since the figures do not
 * exist before it.
 */
#include "targets.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <string_view>

namespace lumvex::bench {
namespace {

// Fixed point, independent of the C locale.
std::string number(double value, int decimals) {
    char buffer[64];
    // A value that does not fit the buffer gives an error code and is shown as a question mark.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "?";
    return std::string(buffer, end);
}

// Fewer decimals as the value grows: 0.0456 shows as 0.046, 1.5 as 1.50, 12.34 as 12.3 and 250 as
// 250.
std::string shown(double value) { return number(value, value >= 100 ? 0 : value >= 10 ? 1 : value >= 1 ? 2 : 3); }

std::string pad(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

collecting_reporter::collecting_reporter()
    : benchmark::ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void collecting_reporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // A failed run stores no figure, so its target ends up without a value.
        if (run.error_occurred) continue;
        const bool median = run.run_type == Run::RT_Aggregate;
        // Of the aggregates only the median is kept; the mean and the deviation are passed over.
        if (median && run.aggregate_name != "median") continue;
        // Built from the function and its arguments alone, giving names such as BM_name/100000
        // without the suffixes the library adds for options like manual time.
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        // A median, once there is one, stands for its repetitions.
        if (!median && from_median_[name]) continue;
        from_median_[name] = median;
        figure f;
        // The adjusted time is in the run's own unit: 250 ms divided by 1000 gives 0.25 s.
        f.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto& [key, counter] : run.counters) f.counters[key] = counter.value;
        figures_[name] = f;
    }
}

std::optional<figure> collecting_reporter::find(const std::string& name) const {
    const auto found = figures_.find(name);
    if (found == figures_.end()) return std::nullopt;
    return found->second;
}

std::optional<double> seconds_of(const collecting_reporter& results, const std::string& name) {
    const auto f = results.find(name);
    if (!f) return std::nullopt;
    return f->seconds;
}

void target_table::at_least(const std::string& what, std::optional<double> value, double limit,
                            const std::string& unit) {
    rows_.push_back({what, value, limit, unit, true});
}

void target_table::at_most(const std::string& what, std::optional<double> value, double limit,
                           const std::string& unit) {
    rows_.push_back({what, value, limit, unit, false});
}

void target_table::growth(const collecting_reporter& results) {
    for (const auto& [name, large] : results.figures()) {
        static constexpr std::string_view suffix = "/1000000";
        if (!std::string_view(name).ends_with(suffix)) continue;
        const std::string family = name.substr(0, name.size() - suffix.size());
        const auto small = results.find(family + "/100000");
        // Without a usable figure at the smaller size no row is added, so a partial run does not
        // fail on growth.
        if (!small || small->seconds <= 0) continue;
        // For example, 2.4 s against 0.3 s is a growth of 8, within the limit of 12.
        at_most("growth " + family + ", 1M / 100k lines", large.seconds / small->seconds, 12, "x");
    }
}

bool target_table::print() const {
    std::size_t width = 0;
    for (const auto& r : rows_) width = std::max(width, r.what.size());
    bool all_met = true;
    std::string out = "\nTargets (medians of the runs above)\n";
    for (const auto& r : rows_) {
        // A row without a value is not met, and so makes the whole result false.
        const bool met = r.value && (r.at_least ? *r.value >= r.limit : *r.value <= r.limit);
        all_met = all_met && met;
        out += "  " + pad(r.what, width) + "  ";
        out += pad(r.value ? shown(*r.value) + " " + r.unit : std::string("not measured"), 14);
        out += pad(std::string(r.at_least ? ">= " : "<= ") + shown(r.limit) + " " + r.unit, 14);
        out += met ? "  met\n" : "  MISSED\n";
    }
    out += all_met ? "All targets met.\n" : "Some targets are missed.\n";
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
    return all_met;
}

int run_and_check(int& argc, char** argv, bool (*check)(const collecting_reporter& results)) {
    // Takes the flags it knows out of argv and lowers argc, so what remains is reported as
    // unrecognised by the next call.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    collecting_reporter reporter;
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A filter that matches nothing checks no target; a partial run marks what it skipped "not measured".
    const bool met = ran == 0 || check(reporter);
    return met ? 0 : 1;
}

}  // namespace lumvex::bench
