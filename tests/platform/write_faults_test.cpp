// Every file the program writes, under every way a write can fail: a fault injected at each step
// of the replacement and at each call in turn, and the real conditions (read-only folder,
// read-only target, a folder in place of the target, a full disk). After each failure the old
// file is byte-identical, no temporary file is left, and the caller gets "Unable to write to %s".

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "child_support.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/locations.h"
#include "platform/safe_file.h"
#include "settings/Category_manager.h"
#include "settings/Currency_manager.h"
#include "statement/bank_statement.h"
#include "statement/categorised_file.h"
#include "statement/custom_statement.h"
#include "support/statement_support.h"
#include "support/test_support.h"
#include "vehicles/Investment_factory.h"
#include "vehicles/Investment_manager.h"

namespace lumvex {
namespace {

using testing::temp_dir;

const std::string settings_before =
    "[Categories]\ncategory1=Old\n[Currency]\ndefault=ZAR \n[Investments]\nName_1=Investment_1\n"
    "[Investment_1]\nname=Flat\ntype=0\noriginal_cost=800\ndate=2020/01/31\nvalue=1200\n"
    "[CustomStatement]\nline_start=1\nline_end=9\n[Foreign]\nkept=as it stands\n";

statement_line line_of(int day, std::string_view description, double amount) {
    return testing::make_line(2007, 3, day, amount, description, "food");
}

std::string categorised_before() { return encode_categorised(std::vector<statement_line>{line_of(15, "atm", -20)}); }

// One writer of the program: the file it replaces, what stands there before, and one save that
// changes it.
struct writer {
    const char* name;
    std::string (*target)();
    std::string (*before)();
    void (*save)();
    // The register writes only into an existing settings file; with none (a folder is none) it
    // writes nothing and reports nothing, as it does for a missing file.
    bool needs_existing_file = false;
};

std::string statement_path() { return program_dir() + "/march.csv"; }
std::string categorised_target() { return statement_path() + ".tvln"; }
std::string advice_target() { return program_dir() + "/20070315_advice.txt"; }

const writer writers[] = {
    {"save_categories", settings_path, [] { return settings_before; },
     [] {
         save_categories({"Food", "Rent", "Fuel and oil"});
     }},
    {"save_default_currency", settings_path, [] { return settings_before; }, [] { save_default_currency("USD"); }},
    {"investment_manager_save", settings_path, [] { return settings_before; },
     [] {
         investment_manager register_;
         auto share = create_investment(1);
         share->set_name("Shares");
         share->set_original_cost(1000);
         share->set_current_value(1500);
         register_.add(std::move(share));
         register_.save();
     },
     true},
    {"save_calibration", calibration_path, [] { return settings_before; },
     [] {
         custom_statement statement(statement_path());
         statement.set_line_start(2);
         statement.set_line_end(40);
         statement.set_date_col(0);
         statement.set_amount_col(2);
         statement.set_year_span(7, 10);
         statement.set_description_col(0, 1);
         statement.save_calibration();
     }},
    {"save_categorised", categorised_target, categorised_before,
     [] {
         testing::test_statement statement(statement_path());
         for (int day = 1; day <= 28; ++day) statement.add_line(line_of(day, "pos purchase", -day * 1.25));
         statement.save_categorised();
     }},
    // The main window's advice save writes the advice lines, each ending in CR LF, through this.
    {"advice_text", advice_target, [] { return std::string("old advice\r\n"); },
     [] { replace_file(advice_target(), "Your expenses for the period\r\nTotal: 123.45\r\n\r\n"); }},
};

std::string writer_name(const writer& w) { return w.name; }
void PrintTo(const writer& w, std::ostream* out) { *out << w.name; }

std::vector<std::string> folder_names(const std::string& dir) { return lumvex::testing::folder_names(dir); }

std::string file_name_of(const std::string& path) { return std::filesystem::path(path).filename(); }

// The message of the save's error; empty when it succeeds.
std::string save_error(const writer& w) {
    try {
        w.save();
    } catch (const error& e) {
        return e.what();
    }
    return {};
}

class write_fault_fixture {
protected:
    explicit write_fault_fixture(const writer& w) : w_(w) {}
    ~write_fault_fixture() { set_write_fault_hook({}); }

    void put_old_file() { testing::write_file(w_.target(), w_.before()); }

    // The failure reached the caller, the old file is untouched and nothing else is in the folder.
    void expect_refused(const std::string& message) {
        EXPECT_EQ(message, "Unable to write to " + w_.target());
        EXPECT_EQ(testing::read_file(w_.target()), w_.before());
        EXPECT_EQ(folder_names(dir_.path()), std::vector<std::string>{file_name_of(w_.target())});
    }

    // The same save without a fault goes through and changes the file.
    void expect_save_goes_through() {
        set_write_fault_hook({});
        EXPECT_EQ(save_error(w_), "");
        EXPECT_NE(testing::read_file(w_.target()), w_.before());
        EXPECT_EQ(folder_names(dir_.path()), std::vector<std::string>{file_name_of(w_.target())});
    }

    const writer& w_;
    temp_dir dir_;
};

// ---- a fault injected at each step -----------------------------------------------------------

class write_step_fault : public write_fault_fixture, public ::testing::TestWithParam<std::tuple<writer, write_step>> {
protected:
    write_step_fault() : write_fault_fixture(std::get<0>(GetParam())) {}
};

TEST_P(write_step_fault, leaves_the_old_file_or_completes) {
    const write_step failing = std::get<1>(GetParam());
    put_old_file();
    int replacements = 0;
    set_write_fault_hook([&](write_step step) {
        if (step == write_step::create_temp) ++replacements;
        return step == failing;
    });
    const std::string message = save_error(w_);
    EXPECT_EQ(replacements, 1) << "one save replaces the file once";
    if (failing == write_step::sync_dir) {
        // The rename has put the new file in place; only the folder's sync is in doubt.
        EXPECT_EQ(message, "");
        EXPECT_NE(testing::read_file(w_.target()), w_.before());
        EXPECT_EQ(folder_names(dir_.path()), std::vector<std::string>{file_name_of(w_.target())});
        return;
    }
    expect_refused(message);
    expect_save_goes_through();
}

std::string step_name(write_step step) {
    switch (step) {
    case write_step::create_temp: return "create_temp";
    case write_step::write: return "write";
    case write_step::flush: return "flush";
    case write_step::sync: return "sync";
    case write_step::rename: return "rename";
    case write_step::sync_dir: return "sync_dir";
    }
    return "unknown";
}

INSTANTIATE_TEST_SUITE_P(writers_by_steps, write_step_fault,
                         ::testing::Combine(::testing::ValuesIn(writers),
                                            ::testing::Values(write_step::create_temp, write_step::write,
                                                              write_step::flush, write_step::sync, write_step::rename,
                                                              write_step::sync_dir)),
                         [](const ::testing::TestParamInfo<std::tuple<writer, write_step>>& info) {
                             return writer_name(std::get<0>(info.param)) + "_" + step_name(std::get<1>(info.param));
                         });

// ---- a fault at the Nth call, for every N --------------------------------------------------

class write_call_fault : public write_fault_fixture, public ::testing::TestWithParam<writer> {
protected:
    write_call_fault() : write_fault_fixture(GetParam()) {}
};

TEST_P(write_call_fault, each_call_in_turn_fails_cleanly) {
    put_old_file();
    // Counts the calls of a save without faults, then fails each of them in turn.
    int calls = 0;
    set_write_fault_hook([&](write_step) {
        ++calls;
        return false;
    });
    ASSERT_EQ(save_error(w_), "");
    const std::string after = testing::read_file(w_.target());
    ASSERT_NE(after, w_.before());
    ASSERT_GE(calls, 6);

    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("failing call " + std::to_string(n));
        put_old_file();
        int seen = 0;
        write_step failed_step = write_step::create_temp;
        set_write_fault_hook([&](write_step step) {
            if (++seen != n) return false;
            failed_step = step;
            return true;
        });
        const std::string message = save_error(w_);
        set_write_fault_hook({});
        if (failed_step == write_step::sync_dir) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(testing::read_file(w_.target()), after);
            continue;
        }
        expect_refused(message);
    }
    expect_save_goes_through();
    EXPECT_EQ(testing::read_file(w_.target()), after);
}

INSTANTIATE_TEST_SUITE_P(writers, write_call_fault, ::testing::ValuesIn(writers),
                         [](const ::testing::TestParamInfo<writer>& info) { return writer_name(info.param); });

// ---- real conditions -------------------------------------------------------------------------

enum class condition { read_only_folder, read_only_target, folder_as_target, disk_full_at_once, disk_full_midway };

std::string condition_name(condition c) {
    switch (c) {
    case condition::read_only_folder: return "read_only_folder";
    case condition::read_only_target: return "read_only_target";
    case condition::folder_as_target: return "folder_as_target";
    case condition::disk_full_at_once: return "disk_full_at_once";
    case condition::disk_full_midway: return "disk_full_midway";
    }
    return "unknown";
}

class write_condition : public write_fault_fixture, public ::testing::TestWithParam<std::tuple<writer, condition>> {
protected:
    write_condition() : write_fault_fixture(std::get<0>(GetParam())) {}
};

TEST_P(write_condition, refuses_the_save_and_keeps_the_file) {
    const condition c = std::get<1>(GetParam());
    const std::string target = w_.target();
    testing::child_limits limits;
    // The folder is reachable by the unprivileged user the permission cases run as.
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0777), 0);
    switch (c) {
    case condition::read_only_folder:
        put_old_file();
        ASSERT_EQ(::chmod(target.c_str(), 0666), 0);  // the file itself may be written
        ASSERT_EQ(::chmod(dir_.path().c_str(), 0555), 0);
        limits.drop_privileges = true;
        break;
    case condition::read_only_target:
        put_old_file();
        ASSERT_EQ(::chmod(target.c_str(), 0444), 0);  // the folder itself may be written
        limits.drop_privileges = true;
        break;
    case condition::folder_as_target: std::filesystem::create_directory(target); break;
    case condition::disk_full_at_once:
        put_old_file();
        limits.file_size_limit = 0;
        break;
    case condition::disk_full_midway:
        put_old_file();
        limits.file_size_limit = 16;  // the first write is cut short, the next one fails
        break;
    }

    const testing::child_result result = testing::run_in_child(limits, [&] { return save_error(w_); });
    ::chmod(dir_.path().c_str(), 0755);
    if (result.skipped) GTEST_SKIP() << "privileges cannot be dropped here";
    ASSERT_TRUE(result.exited) << result.report;
    const bool skipped_save = c == condition::folder_as_target && w_.needs_existing_file;
    EXPECT_EQ(result.report, skipped_save ? std::string() : "Unable to write to " + target);
    EXPECT_EQ(folder_names(dir_.path()), std::vector<std::string>{file_name_of(target)});
    if (c == condition::folder_as_target) {
        EXPECT_TRUE(std::filesystem::is_directory(target));
        EXPECT_TRUE(std::filesystem::is_empty(target));
        return;
    }
    EXPECT_EQ(testing::read_file(target), w_.before());
    if (c == condition::read_only_target) {
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0444u);
    }
}

INSTANTIATE_TEST_SUITE_P(writers_by_conditions, write_condition,
                         ::testing::Combine(::testing::ValuesIn(writers),
                                            ::testing::Values(condition::read_only_folder, condition::read_only_target,
                                                              condition::folder_as_target, condition::disk_full_at_once,
                                                              condition::disk_full_midway)),
                         [](const ::testing::TestParamInfo<std::tuple<writer, condition>>& info) {
                             return writer_name(std::get<0>(info.param)) + "_" +
                                    condition_name(std::get<1>(info.param));
                         });

// A save that fits under the same file-size limit goes through: the limit, not the code, refused.
TEST(write_condition_control, a_save_within_the_file_size_limit_completes) {
    temp_dir dir;
    const std::string path = dir.file("small.txt");
    testing::write_file(path, "old");
    const testing::child_result result = testing::run_in_child({false, 16}, [&] {
        try {
            replace_file(path, "fits in sixteen");
        } catch (const error& e) {
            return std::string(e.what());
        }
        return std::string("ok");
    });
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.report, "ok");
    EXPECT_EQ(testing::read_file(path), "fits in sixteen");
}

}  // namespace
}  // namespace lumvex
