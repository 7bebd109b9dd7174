#pragma once
// The console table of Google Benchmark, plus the figures it showed (the medians when repeated)
// kept by name, so that the run can end with its targets: each a measured value, the limit, and
// whether it is met.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace lumvex::bench {

struct figure {
    double seconds = 0;  // real (or manual) time of one iteration
    std::map<std::string, double> counters;
};

class collecting_reporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a table sent to a file reads as plain text.
    collecting_reporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    // The figure of "BM_name/arg"; none when that benchmark did not run.
    [[nodiscard]] std::optional<figure> find(const std::string& name) const;
    [[nodiscard]] const std::map<std::string, figure>& figures() const { return figures_; }

private:
    std::map<std::string, figure> figures_;
    std::map<std::string, bool> from_median_;
};

// The time of one iteration of "BM_name/arg"; none when that benchmark did not run.
[[nodiscard]] std::optional<double> seconds_of(const collecting_reporter& results, const std::string& name);

class target_table {
public:
    // value compared with limit: at least (>=) or at most (<=).
    void at_least(const std::string& what, std::optional<double> value, double limit, const std::string& unit);
    void at_most(const std::string& what, std::optional<double> value, double limit, const std::string& unit);
    // 1,000,000 lines at most 12 times 100,000 lines for every benchmark run at both sizes.
    void growth(const collecting_reporter& results);
    // Prints the table; true when every target that could be measured is met.
    bool print() const;

private:
    struct row {
        std::string what;
        std::optional<double> value;
        double limit;
        std::string unit;
        bool at_least;
    };
    std::vector<row> rows_;
};

// Runs the benchmarks that the command line selects, then check on what they measured; the
// program's exit status: 0 when every target is met (or a filter ran nothing), 1 when one is
// missed, 2 for an argument Google Benchmark does not know.
int run_and_check(int& argc, char** argv, bool (*check)(const collecting_reporter& results));

}  // namespace lumvex::bench
