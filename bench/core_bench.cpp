// Benchmarks of the core's hot paths: reading the two kinds of CSV statement beside a plain newline
// count of the same file, the categorised file both ways, the workspace's refresh, and the memory
// a loaded statement holds. Ends with the table of targets.

#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "analysis/line_search.h"
#include "analysis/output_ports.h"
#include "analysis/projector.h"
#include "analysis/statement_workspace.h"
#include "bench_files.h"
#include "generate.h"
#include "platform/read_file.h"
#include "statement/custom_statement.h"
#include "statement/standard_statement.h"
#include "platform/locations.h"
#include "targets.h"
#include "vehicles/Investment_manager.h"

namespace lumvex::bench {
namespace {

// Gives the memory of the last iteration back to the system, so that every iteration reads into
// fresh memory as the first load of a statement does; otherwise small statements would reuse the
// allocator's pages and large ones (beyond its mapping threshold) would not, and the sizes would
// not compare.
void release_freed_memory() { malloc_trim(0); }

void set_throughput(benchmark::State& state, std::uintmax_t bytes, int lines) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * lines);
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

// The floor: the same file read the same way, then only its line feeds counted.
void BM_newline_count(benchmark::State& state) {
    const statement_files& files = files_for(static_cast<int>(state.range(0)));
    std::size_t count = 0;
    for (auto _ : state) {
        byte_buffer data;
        time_iteration(state, [&] {
            if (!read_whole_file(files.standard_csv, data)) state.SkipWithError("cannot read the statement");
            count = static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n'));
        });
        benchmark::DoNotOptimize(count);
        data = byte_buffer();
        release_freed_memory();
    }
    set_throughput(state, files.standard_size, files.lines);
}

// Reading and converting one kind of statement, made afresh for every iteration.
template <class Create>
void read_convert(benchmark::State& state, Create create, std::string statement_files::*path,
                  std::uintmax_t statement_files::*size) {
    const statement_files& files = files_for(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto statement = create(files.*path);
        time_iteration(state, [&] {
            statement->read_rows();
            statement->convert_rows();
        });
        if (statement->line_count() != files.lines) state.SkipWithError("wrong number of lines");
        statement.reset();
        release_freed_memory();
    }
    set_throughput(state, files.*size, files.lines);
}

void BM_standard_read_convert(benchmark::State& state) {
    read_convert(state, create_standard_statement, &statement_files::standard_csv, &statement_files::standard_size);
}

void BM_custom_read_convert(benchmark::State& state) {
    read_convert(state, create_custom_statement, &statement_files::custom_csv, &statement_files::custom_size);
}

// A profile with a date pattern, thousands separators and semicolons, read to the end of the file.
void BM_custom_profile_read_convert(benchmark::State& state) {
    const auto create = [](const std::string& path) {
        auto statement = std::make_unique<custom_statement>(path);
        calibrate_for_bank_export(*statement);
        return statement;
    };
    read_convert(state, create, &statement_files::bank_export, &statement_files::bank_export_size);
}

std::unique_ptr<bank_statement> categorised_statement(const statement_files& files) {
    auto statement = create_standard_statement(files.categorised);
    statement->set_file_name(files.categorised);
    return statement;
}

void BM_categorised_load(benchmark::State& state) {
    const statement_files& files = files_for(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto statement = categorised_statement(files);
        time_iteration(state, [&] { statement->load_categorised(); });
        if (statement->line_count() != files.lines) state.SkipWithError("wrong number of lines");
        statement.reset();
        release_freed_memory();
    }
    set_throughput(state, files.categorised_size, files.lines);
}

// Saving with its safe replacement: a temporary file, synced, renamed over the old one.
void BM_categorised_save(benchmark::State& state) {
    const statement_files& files = files_for(static_cast<int>(state.range(0)));
    auto statement = categorised_statement(files);
    statement->load_categorised();
    statement->set_file_name(files.save_target);
    for (auto _ : state) {
        time_iteration(state, [&] { statement->save_categorised(); });
        release_freed_memory();
    }
    set_throughput(state, files.categorised_size, files.lines);
}

// The floor of a save: the bytes the save writes, put in place with plain system calls (a file
// written at once, synced, closed, renamed over the target, the folder synced).
class plain_save {
public:
    explicit plain_save(const std::string& target)
        : target_(target), temp_(target + ".floor"), folder_(std::filesystem::path(target).parent_path().string()) {
        if (!read_whole_file(target, bytes_)) bytes_ = byte_buffer();
    }
    [[nodiscard]] bool ready() const { return !bytes_.empty(); }
    [[nodiscard]] std::size_t size() const { return bytes_.size(); }

    bool write() const {
        const int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        bool ok = fd >= 0;
        for (std::size_t done = 0; ok && done < bytes_.size();) {
            const ssize_t n = ::write(fd, bytes_.data() + done, bytes_.size() - done);
            ok = n > 0;
            done += ok ? static_cast<std::size_t>(n) : 0;
        }
        ok = ok && ::fsync(fd) == 0;
        ok = fd >= 0 && ::close(fd) == 0 && ok;
        ok = ok && ::rename(temp_.c_str(), target_.c_str()) == 0;
        const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return ok;
    }

private:
    std::string target_;
    std::string temp_;
    std::string folder_;
    byte_buffer bytes_;
};

// The categorised statement of those files, saved once, with its plain save beside it.
struct saved_statement {
    std::unique_ptr<bank_statement> statement;
    std::optional<plain_save> plain;
};

saved_statement saved_once(const statement_files& files) {
    saved_statement saved{categorised_statement(files), std::nullopt};
    saved.statement->load_categorised();
    saved.statement->set_file_name(files.save_target);
    saved.statement->save_categorised();
    saved.plain.emplace(saved.statement->categorised_path());
    return saved;
}

// Measured in a run of its own, so that the save is judged against this disk as it is now.
void BM_categorised_save_floor(benchmark::State& state) {
    const statement_files& files = files_for(static_cast<int>(state.range(0)));
    const saved_statement saved = saved_once(files);
    if (!saved.plain->ready()) {
        state.SkipWithError("cannot read the saved file");
        return;
    }
    for (auto _ : state) {
        bool ok = true;
        time_iteration(state, [&] { ok = saved.plain->write(); });
        if (!ok) {
            state.SkipWithError("the plain write failed");
            break;
        }
    }
    set_throughput(state, saved.plain->size(), files.lines);
}

double median_of(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 != 0) return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

// Two pieces of work in pairs, taking turns at going first, so that both meet the disk and the
// machine in the same state: a slow spell then weighs on both sides of a pair instead of on one
// benchmark's run. The iteration's time is the measured one's; the counters are the medians of
// both and of each pair's ratio, the one a target judges.
struct in_pairs {
    std::vector<double> base, measured, ratios;

    // False, with the run ended, when either fails.
    template <typename Base, typename Measured>
    bool time(benchmark::State& state, Base&& base_work, Measured&& measured_work, const char* failure) {
        const auto seconds = [](auto&& work, bool& ok) {
            const auto start = std::chrono::steady_clock::now();
            ok = work() && ok;
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        bool ok = true;
        double b = 0, m = 0;
        if (base.size() % 2 == 0) {
            b = seconds(base_work, ok);
            m = seconds(measured_work, ok);
        } else {
            m = seconds(measured_work, ok);
            b = seconds(base_work, ok);
        }
        if (!ok) {
            state.SkipWithError(failure);
            return false;
        }
        state.SetIterationTime(m);
        base.push_back(b);
        measured.push_back(m);
        ratios.push_back(b > 0 ? m / b : 0);
        return true;
    }
    void count(benchmark::State& state, const char* base_ms, const char* measured_ms, const char* ratio) const {
        state.counters[base_ms] = median_of(base) * 1e3;
        state.counters[measured_ms] = median_of(measured) * 1e3;
        state.counters[ratio] = median_of(ratios);
    }
};

// The save and its floor in pairs: the figure is the save's time, the target the median ratio.
void BM_categorised_save_paired(benchmark::State& state) {
    const statement_files& files = files_for(static_cast<int>(state.range(0)));
    const saved_statement saved = saved_once(files);
    if (!saved.plain->ready()) {
        state.SkipWithError("cannot read the saved file");
        return;
    }
    in_pairs pairs;
    for (auto _ : state) {
        if (!pairs.time(
                state, [&] { return saved.plain->write(); },
                [&] {
                    saved.statement->save_categorised();
                    return true;
                },
                "the plain write failed"))
            break;
        release_freed_memory();
    }
    pairs.count(state, "floor_ms", "save_ms", "save_per_floor");
    set_throughput(state, saved.plain->size(), files.lines);
}

// Budget chart, projection and advice of a categorised statement, 30 categories, two of them
// excluded, two vehicles in the settings.
void BM_refresh(benchmark::State& state) {
    const statement_files& files = files_for(static_cast<int>(state.range(0)));
    recording_chart budget;
    recording_chart projection;
    recording_text advice;
    program_settings settings;
    settings.load();
    statement_workspace workspace{settings};
    workspace.replace_statement(categorised_statement(files), budget, projection, advice);
    workspace.statement()->load_categorised();
    for (const auto& name : excluded_categories()) workspace.the_projector().add_exclusion(name);
    for (auto _ : state) time_iteration(state, [&] { workspace.refresh(); });

    // The figures only count if the whole advice was written, vehicles and budget included.
    const auto& lines = advice.recorded();
    const bool vehicles = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("Invest your profit in the following financial vehicles");
    });
    if (!vehicles || budget.first()->points.size() != category_names().size() + 1)
        state.SkipWithError("the refresh did not write the whole advice");
    state.counters["advice_lines"] = static_cast<double>(lines.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * files.lines);
}

// ---- the vehicle register over a settings file of many vehicles -------------------------------

// A settings file of that many vehicles (ten entries each) in a folder of its own, made once.
const std::string& vehicles_folder(int count) {
    // The folders go at the end of the run.
    struct made_folders {
        std::map<int, std::string> paths;
        ~made_folders() {
            for (auto& [n, path] : paths) std::filesystem::remove_all(path);
        }
    };
    static made_folders folders;
    auto& folder = folders.paths[count];
    if (!folder.empty()) return folder;
    std::string pattern = "/tmp/lumvex-bench-vehicles-XXXXXX";
    if (!::mkdtemp(pattern.data())) return folder;
    folder = pattern;
    std::string text = "[Currency]\ndefault=ZAR \n\n[Investments]\n";
    for (int i = 1; i <= count; ++i) text += "Name_" + std::to_string(i) + "=Investment_" + std::to_string(i) + "\n";
    for (int i = 1; i <= count; ++i)
        text += "\n[Investment_" + std::to_string(i) + "]\nname=Vehicle " + std::to_string(i) +
                "\ntype=1\noriginal_cost=1000\ndate=2020/01/31\nvalue=1200.5\ndividends=12\nunits=3\ndy=0.04\n"
                "contribution=0.1\ninterest=0\n";
    std::ofstream(folder + "/config.ini", std::ios::binary) << text;
    return folder;
}

// Loading every vehicle, as the vehicles editor does when shown and the advisor on every refresh.
void BM_vehicles_load(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    (void)files_for(sizes[0]);  // the regional settings the files were made for
    set_program_dir(vehicles_folder(count));
    investment_manager vehicles;
    for (auto _ : state) {
        time_iteration(state, [&] { vehicles.load(); });
        if (vehicles.count() != count) state.SkipWithError("wrong number of vehicles");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
    (void)files_for(sizes[0]);
}

// Saving them back, with the file read again under its lock and replaced once.
void BM_vehicles_save(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    (void)files_for(sizes[0]);
    set_program_dir(vehicles_folder(count));
    investment_manager vehicles;
    vehicles.load();
    for (auto _ : state) time_iteration(state, [&] { vehicles.save(); });
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
    (void)files_for(sizes[0]);
}

// ---- memory of a loaded statement, measured in a process of its own --------------------------

constexpr const char* memory_child_flag = "--loaded-memory-child";

// A "Vm...:" figure of /proc/self/status in bytes.
std::size_t status_bytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with(key)) continue;
        std::string_view rest = std::string_view(line).substr(key.size());
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        std::size_t kb = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), kb);
        return kb * 1024;
    }
    return 0;
}

void append_figure(std::string& out, std::size_t value) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    out.append(buffer, end);
    out.push_back(' ');
}

// Loads the statement as the window does and prints the growth of the resident set it leaves
// (what the statement holds: its large buffers are mapped apart from the heap, so the heap's own
// figures would miss them) and the peak growth while loading, in bytes, then the line and row
// counts.
int memory_child(const char* path) {
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";  // resets the peak resident set to the current one
    }
    const std::size_t resident_before = status_bytes("VmRSS:");
    auto statement = create_standard_statement(path);
    statement->read_rows();
    statement->convert_rows();
    const std::size_t resident_after = status_bytes("VmRSS:");
    const std::size_t peak = status_bytes("VmHWM:");
    std::string out;
    append_figure(out, resident_after > resident_before ? resident_after - resident_before : 0);
    append_figure(out, peak > resident_before ? peak - resident_before : 0);
    append_figure(out, static_cast<std::size_t>(statement->line_count()));
    append_figure(out, static_cast<std::size_t>(statement->row_count()));
    out.push_back('\n');
    std::fputs(out.c_str(), stdout);
    return 0;
}

// Runs memory_child on the file in a fresh copy of this program; false when that fails.
bool measure_in_child(const std::string& path, std::size_t (&figures)[4]) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return false;
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::dup2(pipe_fds[1], STDOUT_FILENO);
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        ::execl("/proc/self/exe", "lumvex_bench", memory_child_flag, path.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipe_fds[1]);
    std::string out;
    char buffer[256];
    ssize_t got;
    while ((got = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    const char* p = out.data();
    const char* const end = out.data() + out.size();
    for (auto& f : figures) {
        while (p < end && *p == ' ') ++p;
        const auto [next, ec] = std::from_chars(p, end, f);
        if (ec != std::errc()) return false;
        p = next;
    }
    return true;
}

void BM_loaded_memory(benchmark::State& state) {
    const statement_files& files = files_for(static_cast<int>(state.range(0)));
    std::size_t figures[4] = {};
    for (auto _ : state) {
        if (!measure_in_child(files.standard_csv, figures)) state.SkipWithError("the measuring process failed");
    }
    if (figures[2] != static_cast<std::size_t>(files.lines)) state.SkipWithError("wrong number of lines");
    const auto size = static_cast<double>(files.standard_size);
    constexpr double mb = 1e6;
    state.counters["file_MB"] = size / mb;
    state.counters["held_MB"] = static_cast<double>(figures[0]) / mb;
    state.counters["peak_MB"] = static_cast<double>(figures[1]) / mb;
    state.counters["held_per_file"] = static_cast<double>(figures[0]) / size;
    state.counters["peak_per_file"] = static_cast<double>(figures[1]) / size;
}

// ---- lumvex-report end to end, as a script runs it ---------------------------------------------

// The report program beside this one; empty when it was not built.
std::string report_program() {
    std::error_code failed;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return {};
    const auto report = self.parent_path() / "lumvex-report";
    return std::filesystem::exists(report) ? report.string() : std::string();
}

// Runs the report with those arguments, its standard output and error into files of the folder;
// its exit status, or -1 when it could not be started.
int run_report(const std::string& program, const std::string& folder, const std::vector<std::string>& args) {
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const int out = ::open((folder + "/report.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open((folder + "/report.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) ::_exit(126);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The categorised file of the lines learned once, as a script would before reporting; false, with
// the run ended, when the report could not learn it.
bool learned_once(benchmark::State& state, const std::string& program, const statement_files& files) {
    if (std::filesystem::exists(files.folder + "/learned_categories.txt")) return true;
    if (run_report(program, files.folder, {"--settings", files.folder + "/config.ini", "--learn", files.categorised}) == 0)
        return true;
    state.SkipWithError("the report could not learn the categorised file");
    return false;
}

std::vector<std::string> report_arguments(const statement_files& files, bool categorise) {
    std::vector<std::string> args = {"--settings", files.folder + "/config.ini", "--today", "2008-01-01"};
    if (categorise) args.push_back("--categorise");
    args.push_back(files.standard_csv);
    return args;
}

// The Standard Bank file's advice, plainly or with --categorise over what was learned from the
// categorised file of the same lines (taught once, before the timing, as a script would).
void report_bench(benchmark::State& state, bool categorise) {
    const statement_files& files = files_for(static_cast<int>(state.range(0)));
    const std::string program = report_program();
    if (program.empty()) {
        state.SkipWithError("lumvex-report was not built");
        return;
    }
    if (categorise && !learned_once(state, program, files)) return;
    const std::vector<std::string> args = report_arguments(files, categorise);
    for (auto _ : state) {
        int status = 0;
        time_iteration(state, [&] { status = run_report(program, files.folder, args); });
        if (status != 0) {
            state.SkipWithError("the report failed");
            break;
        }
    }
    set_throughput(state, files.standard_size, files.lines);
}

void BM_report(benchmark::State& state) { report_bench(state, false); }
void BM_report_categorise(benchmark::State& state) { report_bench(state, true); }

// The report with and without --categorise in pairs, as the categorised save against its floor:
// the figure is the categorising report's time, the target the median of each pair's ratio.
void BM_report_categorise_paired(benchmark::State& state) {
    const statement_files& files = files_for(static_cast<int>(state.range(0)));
    const std::string program = report_program();
    if (program.empty()) {
        state.SkipWithError("lumvex-report was not built");
        return;
    }
    if (!learned_once(state, program, files)) return;
    const std::vector<std::string> plain = report_arguments(files, false);
    const std::vector<std::string> categorising = report_arguments(files, true);
    in_pairs pairs;
    for (auto _ : state)
        if (!pairs.time(
                state, [&] { return run_report(program, files.folder, plain) == 0; },
                [&] { return run_report(program, files.folder, categorising) == 0; }, "the report failed"))
            break;
    pairs.count(state, "report_ms", "categorise_ms", "categorise_per_report");
    set_throughput(state, files.standard_size, files.lines);
}

// ---- the search's text: made at every load, scanned at every keystroke -------------------------

// The categorised statement, with letters beyond ASCII in every fourth line's comment and every
// eighth line's description when letters is set, as a German or French account has them.
std::unique_ptr<bank_statement> searched_statement(const statement_files& files, bool letters) {
    auto statement = categorised_statement(files);
    statement->load_categorised();
    if (letters)
        for (int i = 0; i < statement->line_count(); i += 4) {
            statement_line& line = statement->line_at(i);
            line.set_comment(
                "\xC3\x9C"
                "berweisung an M\xC3\xBCller, Stra\xC3\x9F"
                "e 5");
            if (i % 8 == 0) line.set_description(std::string(line.description()) + " m\xC3\xBCnchen caf\xC3\xA9");
        }
    return statement;
}

// Making the search's text of every line (range(1): 1 with letters beyond ASCII).
void BM_search_index_rebuild(benchmark::State& state) {
    const statement_files& files = files_for(static_cast<int>(state.range(0)));
    const auto statement = searched_statement(files, state.range(1) != 0);
    line_search_index index;
    for (auto _ : state) {
        time_iteration(state, [&] { index.rebuild(*statement); });
        index.clear();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * files.lines);
}

// One keystroke's scan of the whole text (range(1) as above): a letter nearly every line holds,
// and a text beyond ASCII typed in capitals.
void BM_search_index_scan(benchmark::State& state) {
    const statement_files& files = files_for(static_cast<int>(state.range(0)));
    const auto statement = searched_statement(files, state.range(1) != 0);
    line_search_index index;
    index.rebuild(*statement);
    const std::string letter = search_lower("W");
    const std::string beyond = search_lower("M\xC3\x9CLLER");
    std::size_t found = 0;
    for (auto _ : state)
        time_iteration(state, [&] { found = index.matches(letter).size() + index.matches(beyond).size(); });
    if (found == 0) state.SkipWithError("the search found nothing");
    state.counters["found"] = static_cast<double>(found);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * files.lines);
}

void sizes_of(benchmark::internal::Benchmark* b) {
    for (const int n : sizes) b->Arg(n);
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

void search_sizes_of(benchmark::internal::Benchmark* b) {
    for (const int n : {100'000, 1'000'000})
        for (const int letters : {0, 1}) b->Args({n, letters});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_newline_count)->Apply(sizes_of);
BENCHMARK(BM_standard_read_convert)->Apply(sizes_of);
BENCHMARK(BM_custom_read_convert)->Apply(sizes_of);
BENCHMARK(BM_custom_profile_read_convert)->Apply(sizes_of);
BENCHMARK(BM_categorised_load)->Apply(sizes_of);
BENCHMARK(BM_categorised_save)->Apply(sizes_of);
BENCHMARK(BM_categorised_save_floor)->Apply(sizes_of);
BENCHMARK(BM_categorised_save_paired)->Apply(sizes_of);
BENCHMARK(BM_refresh)->Apply(sizes_of);
BENCHMARK(BM_search_index_rebuild)->Apply(search_sizes_of);
BENCHMARK(BM_search_index_scan)->Apply(search_sizes_of);
BENCHMARK(BM_vehicles_load)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_vehicles_save)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_report)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_report_categorise)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_report_categorise_paired)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_loaded_memory)->Arg(1'000'000)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

std::optional<double> ratio(std::optional<double> a, std::optional<double> b) {
    if (!a || !b || *b <= 0) return std::nullopt;
    return *a / *b;
}

std::optional<double> counter_of(const collecting_reporter& results, const std::string& name, const char* key) {
    const auto measured = results.find(name);
    if (!measured || !measured->counters.contains(key)) return std::nullopt;
    return measured->counters.at(key);
}

bool check_targets(const collecting_reporter& results) {
    target_table table;
    for (const int n : sizes) {
        const std::string arg = std::string("/").append(std::to_string(n));
        const auto csv = seconds_of(results, "BM_standard_read_convert" + arg);
        const auto newline = seconds_of(results, "BM_newline_count" + arg);
        const auto measured = results.find("BM_standard_read_convert" + arg);
        const double mb = measured && measured->counters.contains("file_MB") ? measured->counters.at("file_MB") : 0;
        const auto rate = [&](std::optional<double> s) -> std::optional<double> {
            if (!s || *s <= 0 || mb <= 0) return std::nullopt;
            return mb / *s;
        };
        const std::string lines = std::to_string(n) + " lines";
        table.at_least("Standard Bank read+convert, " + lines, rate(csv), 200, "MB/s");
        std::string floor = "  against newline count (";
        floor += rate(newline) ? std::to_string(static_cast<long>(*rate(newline))) : std::string("?");
        floor += " MB/s)";
        table.at_least(floor, ratio(rate(csv), rate(newline)), 0.1, "x");
        const auto load = seconds_of(results, "BM_categorised_load" + arg);
        table.at_least("categorised load speed-up over CSV, " + lines, ratio(csv, load), 5, "x");
        table.at_most("categorised save / the same bytes written, synced and renamed, in pairs, " + lines,
                      counter_of(results, "BM_categorised_save_paired" + arg, "save_per_floor"), 1.5, "x");
    }
    table.at_most("custom read with a profile / today's custom read, 1000000 lines",
                  ratio(seconds_of(results, "BM_custom_profile_read_convert/1000000"),
                        seconds_of(results, "BM_custom_read_convert/1000000")),
                  1.5, "x");
    table.at_most("refresh, 1000000 lines", seconds_of(results, "BM_refresh/1000000"), 0.3, "s");
    // A settings file of many vehicles: a look-up that turns into a search shows here first.
    table.at_most("loading 100000 vehicles", seconds_of(results, "BM_vehicles_load/100000"), 1.5, "s");
    table.at_most("saving 100000 vehicles", seconds_of(results, "BM_vehicles_save/100000"), 1.5, "s");
    const auto memory = results.find("BM_loaded_memory/1000000");
    const auto counter = [&](const char* key) -> std::optional<double> {
        if (!memory || !memory->counters.contains(key)) return std::nullopt;
        return memory->counters.at(key);
    };
    table.at_most("memory held by a loaded 1000000-line statement / file", counter("held_per_file"), 5, "x");
    table.at_most("  peak while loading / file", counter("peak_per_file"), 5, "x");
    table.at_most("lumvex-report --categorise / plain report, in pairs, 100000 lines",
                  counter_of(results, "BM_report_categorise_paired/100000", "categorise_per_report"), 1.5, "x");
    table.at_most("lumvex-report end to end, 1000000 lines", seconds_of(results, "BM_report/1000000"), 0.32, "s");
    table.growth(results);
    return table.print();
}

}  // namespace
}  // namespace lumvex::bench

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], lumvex::bench::memory_child_flag) == 0)
        return lumvex::bench::memory_child(argv[2]);
    return lumvex::bench::run_and_check(argc, argv, lumvex::bench::check_targets);
}
