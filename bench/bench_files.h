#pragma once
// The files the benchmarks read, made once per size in a temporary folder of their own that goes
// at the end of the run. Each size's folder is also its program and working folder, so its
// config.ini holds the category list, two vehicles and the calibration of its custom file.

#include <chrono>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

namespace lumvex::bench {

struct statement_files {
    int lines = 0;
    std::string folder;
    std::string standard_csv;  // the Standard Bank export
    std::string custom_csv;    // the custom-layout export of the same number of lines
    std::string bank_export;   // the same rows as a continental bank exports them
    std::string categorised;   // standard_csv's lines categorised, at standard_csv + ".tvln"
    std::string save_target;   // a statement file name whose categorised file the save benchmark writes
    std::uintmax_t standard_size = 0;
    std::uintmax_t custom_size = 0;
    std::uintmax_t bank_export_size = 0;
    std::uintmax_t categorised_size = 0;
};

// The files of that many lines, made on the first call. Points the program and working folders,
// the regional settings and today's date at what the files were made for.
const statement_files& files_for(int lines);

// The three sizes of every benchmark.
inline constexpr int sizes[] = {10'000, 100'000, 1'000'000};

// Times one call and gives the time to the benchmark (for benchmarks with UseManualTime), so that
// setting up and tearing down around it stay outside the figure.
template <class Work>
void time_iteration(benchmark::State& state, Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace lumvex::bench
