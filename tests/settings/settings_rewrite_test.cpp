// What a settings operation does to the rest of the file: only the lines of the section it writes
// change; every other byte, the file's own line ends among them, stays as it was; a value the
// program did not change goes back byte for byte.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/dates.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "platform/safe_file.h"
#include "settings/Category_manager.h"
#include "settings/Currency_manager.h"
#include "statement/custom_statement.h"
#include "support/stopped_holder.h"
#include "support/test_support.h"
#include "vehicles/Investment_manager.h"

namespace lumvex {
namespace {

using testing::read_file;
using testing::write_file;
using names = std::vector<std::string>;

// A settings file with every section, each line ending in end.
std::string settings_text(const std::string& end, const std::string& categories) {
    return "[Currency]" + end + "default=USD" + end + end +  //
           "[Categories]" + end + categories + end +         //
           "[Investments]" + end + "Name_1=Investment_1" + end + end + "[Investment_1]" + end + "name=Flat" + end +
           "type=0" + end + "original_cost=800" + end + "date=2020/01/31" + end + "value=1200" + end + "dividends=0" +
           end + "units=0" + end + "dy=0" + end + "contribution=0.1" + end + "interest=0" + end + end +  //
           "[CustomStatement]" + end + "line_start=2" + end + "date_col=1" + end;
}

class settings_line_ends : public ::testing::TestWithParam<const char*> {
protected:
    testing::temp_dir dir;
    testing::regional_guard regional{'.', "yyyy/MM/dd"};
};

// A file with CR-only line ends read as one line per section and lost all but its first section.
TEST_P(settings_line_ends, every_section_reads_and_a_save_keeps_the_others) {
    const std::string end = GetParam();
    write_file(settings_path(), settings_text(end, "category1=Food" + end + "category2=Rent" + end));
    EXPECT_EQ(load_categories(), (names{"Food", "Rent"}));
    EXPECT_EQ(load_default_currency(), "USD");
    investment_manager vehicles;
    vehicles.load();
    ASSERT_EQ(vehicles.count(), 1);
    EXPECT_EQ(vehicles.at(0).current_value(), 1200);

    save_categories({"Food", "Fuel", "Rent"});
    EXPECT_EQ(read_file(settings_path()),
              settings_text(end, "category1=Food" + end + "category2=Fuel" + end + "category3=Rent" + end));
    vehicles.save();
    save_default_currency("USD");
    EXPECT_EQ(read_file(settings_path()),
              settings_text(end, "category1=Food" + end + "category2=Fuel" + end + "category3=Rent" + end));
}

INSTANTIATE_TEST_SUITE_P(ends, settings_line_ends, ::testing::Values("\n", "\r\n", "\r"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "\n"   ? "lf"
                                    : std::string(info.param) == "\r" ? "cr"
                                                                      : "cr_lf";
                         });

// A file edited by hand: comments, blanks, CR LF, a duplicate section, odd values.
const std::string hand_edited =
    "; my settings, edited by hand\r\n"
    "\r\n"
    "[Currency]\r\n"
    "default = EUR \r\n"
    "; the index of my vehicles\r\n"
    "[Investments]\r\n"
    "Name_1=Investment_1\r\n"
    "\r\n"
    "[Categories]\r\n"
    "category1=Food\r\n"
    "category2=Caf\xe9\r\n"  // no valid UTF-8
    "\r\n"
    "[Investment_1]\r\n"
    "name=Flat\r\n"
    "type=0\r\n"
    "original_cost=800.50\r\n"
    "date=2007/01/01\r\n"
    "value=1,200\r\n"  // no number under a point
    "dividends=0\r\n"
    "units=0\r\n"
    "dy=0\r\n"
    "contribution=0.10\r\n"
    "interest=0\r\n"
    "\r\n"
    "[CustomStatement]\r\n"
    "line_start=2\r\n"
    "  date_col = 1\r\n"
    "line_end=0\r\namount_col=02\r\nyear_begin=0\r\nyear_end=3\r\nmonth_begin=4\r\nmonth_end=5\r\n"
    "day_begin=6\r\nday_end=7\r\ndescription_1=3\r\ndescription_2=-1\r\ndescription_3=-1\r\n"
    "description_4=-1\r\ndescription_5=-1\r\n"
    "[currency]\r\n"
    "extra=kept\r\n";

struct operation {
    const char* name;
    std::function<void()> run;
};

void PrintTo(const operation& op, std::ostream* out) { *out << op.name; }

class unchanged_rewrite : public ::testing::TestWithParam<operation> {
protected:
    testing::temp_dir dir;
    testing::regional_guard regional{'.', "d MMM yyyy"};
};

// Each operation, writing back what it read, leaves the file byte for byte as it was.
TEST_P(unchanged_rewrite, writes_the_file_back_byte_for_byte) {
    write_file(settings_path(), hand_edited);
    GetParam().run();
    EXPECT_EQ(read_file(settings_path()), hand_edited);
}

INSTANTIATE_TEST_SUITE_P(operations, unchanged_rewrite,
                         ::testing::Values(operation{"categories",
                                                     [] {
                                                         std::vector<std::string> names;
                                                         for (auto& c : load_stored_categories())
                                                             names.push_back(c.stored);
                                                         save_categories(names);
                                                     }},
                                           operation{"vehicles",
                                                     [] {
                                                         investment_manager vehicles;
                                                         vehicles.load();
                                                         vehicles.save();
                                                     }},
                                           operation{"calibration",
                                                     [] {
                                                         custom_statement s("x.csv");
                                                         s.load_calibration();
                                                         s.save_calibration();
                                                     }}),
                         [](const ::testing::TestParamInfo<operation>& info) { return std::string(info.param.name); });

// A file written by hand with blanks around '=', keys the program does not know, the keys of a
// vehicle in an order of its own and some left out. An unchanged Ok of the vehicles editor used
// to rewrite the vehicle's section (losing 'note', turning 'name = House' into 'name= House',
// moving 'value' and adding five keys at 0), and one of the category editor 'category1 = Food'
// into 'category1=Food'.
const std::string hand_spaced =
    "[Categories]\n"
    "category1 = Food\n"
    "category2 =  Rent\n"
    "\n"
    "[Currency]\n"
    "default = EUR\n"
    "\n"
    "[Investments]\n"
    "Name_1 = Investment_1\n"
    "Name_2=Investment_2\n"
    "\n"
    "[Investment_1]\n"
    "value = 1200\n"
    "name = House\n"
    "note = bought with Anna\n"
    "type = 0\n"
    "original_cost = 800\n"
    "\n"
    "[Investment_2]\n"
    "name=Shares\n"
    "type=1\n"
    "units = 12.5\n"
    "date=2021/02/28\n"
    "\n"
    "[CustomStatement]\n"
    "line_start = 2\n"
    "date_col=1\n";

class spaced_unchanged_rewrite : public ::testing::TestWithParam<operation> {
protected:
    testing::temp_dir dir;
    testing::regional_guard regional{'.', "yyyy/MM/dd"};
};

TEST_P(spaced_unchanged_rewrite, changes_no_byte) {
    write_file(settings_path(), hand_spaced);
    GetParam().run();
    EXPECT_EQ(read_file(settings_path()), hand_spaced);
}

INSTANTIATE_TEST_SUITE_P(operations, spaced_unchanged_rewrite,
                         ::testing::Values(operation{"categories",
                                                     [] {
                                                         std::vector<std::string> names;
                                                         for (auto& c : load_stored_categories())
                                                             names.push_back(c.stored);
                                                         save_categories(names);
                                                     }},
                                           operation{"currency",
                                                     [] { save_default_currency(load_default_currency()); }},
                                           operation{"vehicles",
                                                     [] {
                                                         investment_manager vehicles;
                                                         vehicles.load();
                                                         vehicles.save(true);
                                                     }},
                                           operation{"calibration",
                                                     [] {
                                                         custom_statement s("x.csv");
                                                         s.load_calibration();
                                                         s.save_calibration();
                                                     }}),
                         [](const ::testing::TestParamInfo<operation>& info) { return std::string(info.param.name); });

// A changed vehicle changes the lines of the fields it changed, in place; one that moves up when the
// one before it goes takes its unknown keys along.
TEST(settings_rewrite, a_changed_vehicle_changes_only_its_changed_fields) {
    testing::temp_dir dir;
    testing::regional_guard regional{'.', "yyyy/MM/dd"};
    write_file(settings_path(), hand_spaced);
    investment_manager vehicles;
    vehicles.load();
    vehicles.at(0).set_current_value(1300);
    vehicles.save();
    std::string expected = hand_spaced;
    expected.replace(expected.find("value = 1200"), 12, "value =1300");
    EXPECT_EQ(read_file(settings_path()), expected);

    vehicles.load();
    vehicles.remove(0);
    vehicles.save();
    const ini_file ini = ini_file::open(settings_path());
    EXPECT_EQ(ini.section_entries("Investments"), (std::vector<ini_file::entry>{{"Name_1", "Investment_1"}}));
    EXPECT_EQ(
        ini.section_entries("Investment_1"),
        (std::vector<ini_file::entry>{{"name", "Shares"}, {"type", "1"}, {"units", " 12.5"}, {"date", "2021/02/28"}}));
    EXPECT_FALSE(ini.section_exists("Investment_2"));
}

TEST(settings_rewrite, a_save_changes_only_the_lines_of_its_section) {
    testing::temp_dir dir;
    testing::regional_guard regional{'.', "d MMM yyyy"};
    write_file(settings_path(), hand_edited);
    save_categories({"Food", "Rent"});
    std::string expected = hand_edited;
    expected.replace(expected.find("category2=Caf\xe9"), std::string("category2=Caf\xe9").size(), "category2=Rent");
    EXPECT_EQ(read_file(settings_path()), expected);

    // The currency: its sections lose their entries, and "default" goes where the first stood.
    save_default_currency("GBP");
    std::string currency = expected;
    currency.replace(currency.find("default = EUR "), std::string("default = EUR ").size(), "default=GBP");
    currency.erase(currency.find("[currency]\r\nextra=kept\r\n"));
    EXPECT_EQ(read_file(settings_path()), currency);
}

// A purchase date that does not read under the regional date form is kept, and reported.
TEST(settings_rewrite, an_unreadable_date_is_kept_until_it_is_changed) {
    testing::temp_dir dir;
    testing::regional_guard regional{'.', "d MMM yyyy"};
    testing::today_guard today(encode_date(2026, 12, 21));
    write_file(settings_path(), hand_edited);
    investment_manager vehicles;
    vehicles.load();
    ASSERT_EQ(vehicles.count(), 1);
    EXPECT_EQ(vehicles.unreadable_date(0), "2007/01/01");
    EXPECT_EQ(vehicles.at(0).purchase_date(), encode_date(2026, 12, 21));
    vehicles.at(0).set_name("Flat by the sea");
    vehicles.save();
    EXPECT_EQ(ini_file::open(settings_path()).read_string("Investment_1", "date", ""), "2007/01/01");
    EXPECT_EQ(ini_file::open(settings_path()).read_string("Investment_1", "value", ""), "1,200");
    vehicles.at(0).set_purchase_date(encode_date(2008, 2, 3));
    vehicles.at(0).set_current_value(1300);
    vehicles.save();
    EXPECT_EQ(ini_file::open(settings_path()).read_string("Investment_1", "date", ""), "3 Feb 2008");
    EXPECT_EQ(ini_file::open(settings_path()).read_string("Investment_1", "value", ""), "1300");
    vehicles.load();
    EXPECT_FALSE(vehicles.unreadable_date(0));
}

// Writes a byte to fd and waits up to two seconds for one from another.
bool signal_and_wait(int out, int in) {
    if (::write(out, "x", 1) != 1) return false;
    pollfd p{in, POLLIN, 0};
    if (::poll(&p, 1, 2000) != 1) return false;
    char c = 0;
    return ::read(in, &c, 1) == 1;
}

// Two processes save different sections at the same time: the second waits for the first, reads
// what it wrote, and both changes are in the file.
TEST(settings_lock, concurrent_operations_apply_one_after_the_other) {
    testing::temp_dir dir;
    testing::regional_guard regional{'.'};
    write_file(settings_path(), "[Currency]\ndefault=USD\n[Categories]\ncategory1=Old\n");
    int to_parent[2];
    int to_child[2];
    ASSERT_EQ(::pipe(to_parent), 0);
    ASSERT_EQ(::pipe(to_child), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child stops in the middle of its save, after reading the file, until told to go on.
        set_write_fault_hook([&](write_step step) {
            if (step == write_step::create_temp) signal_and_wait(to_parent[1], to_child[0]);
            return false;
        });
        try {
            save_categories({"New"});
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(to_parent[0], &c, 1), 1);
    // The child holds the lock while it is between its read and its replacement.
    const int lock = ::open(file_lock::lock_path(settings_path()).c_str(), O_RDONLY);
    ASSERT_GE(lock, 0);
    EXPECT_NE(::flock(lock, LOCK_EX | LOCK_NB), 0);
    ::close(lock);
    // A save of the currency now waits for the child instead of losing its change or the child's.
    std::thread other([] { save_default_currency("EUR"); });
    ASSERT_EQ(::write(to_child[1], "g", 1), 1);
    other.join();
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {to_parent[0], to_parent[1], to_child[0], to_child[1]}) ::close(fd);
    EXPECT_EQ(load_categories(), (names{"New"}));
    EXPECT_EQ(load_default_currency(), "EUR");
}

// A lock whose process died (killed during a save) never blocks the next save.
TEST(settings_lock, a_lock_left_by_a_dead_process_does_not_block) {
    testing::temp_dir dir;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const file_lock held(settings_path());
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(testing::exists(file_lock::lock_path(settings_path())));
    save_categories({"Food"});
    EXPECT_EQ(load_categories(), (names{"Food"}));
}

struct lock_wait_case {
    const char* name;
    bool has_handler;
    std::vector<bool> answers;  // what the handler answers, one call after the other
    bool saved;
};

void PrintTo(const lock_wait_case& c, std::ostream* out) { *out << c.name; }

class settings_lock_wait : public ::testing::TestWithParam<lock_wait_case> {
protected:
    void SetUp() override { set_lock_patience(std::chrono::milliseconds{50}); }
    void TearDown() override {
        set_lock_patience(default_lock_patience);
        set_lock_wait_handler({});
    }
    testing::temp_dir dir;
};

// A save that found the lock held by a stopped process waited for ever, silently. It now names the
// file and the process after its patience, and waits on or gives up as it is told; giving up
// changes nothing.
TEST_P(settings_lock_wait, names_the_holder_and_waits_or_gives_up) {
    const lock_wait_case& c = GetParam();
    const std::string before = "[Categories]\ncategory1 = Old\n";
    write_file(settings_path(), before);
    const testing::stopped_holder holder(settings_path());
    ASSERT_TRUE(holder.stopped());
    std::vector<lock_holder> asked;
    if (c.has_handler)
        set_lock_wait_handler([&](const lock_holder& h) {
            asked.push_back(h);
            // Past its answers the handler waits on, however slowly the holder goes.
            const bool wait = asked.size() > c.answers.size() || c.answers[asked.size() - 1];
            // Waiting on: the holder is let go after the first question.
            if (wait) holder.go_on();
            return wait;
        });
    try {
        save_categories({"New"});
        EXPECT_TRUE(c.saved) << "saved without waiting for the holder";
    } catch (const error& e) {
        EXPECT_FALSE(c.saved) << e.what();
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("'" + settings_path() + "' is held by another program (", 0), 0u) << message;
        EXPECT_NE(message.find("process " + std::to_string(holder.pid()) + ")"), std::string::npos) << message;
        EXPECT_TRUE(message.ends_with("; it has not been changed")) << message;
    }
    // Asked once when the answer is to give up; at least once when it is to wait.
    if (!c.has_handler) {
        EXPECT_TRUE(asked.empty());
    } else if (c.saved) {
        EXPECT_GE(asked.size(), 1u);
    } else {
        EXPECT_EQ(asked.size(), 1u);
    }
    for (const lock_holder& h : asked) {
        EXPECT_EQ(h.file, settings_path());
        EXPECT_EQ(h.pid, holder.pid());
        EXPECT_FALSE(h.program.empty());
    }
    if (c.saved)
        EXPECT_EQ(load_categories(), (names{"New"}));
    else
        EXPECT_EQ(read_file(settings_path()), before);
}

INSTANTIATE_TEST_SUITE_P(answers, settings_lock_wait,
                         ::testing::Values(lock_wait_case{"no_one_to_ask", false, {}, false},
                                           lock_wait_case{"cancelled", true, {false}, false},
                                           lock_wait_case{"waited_on", true, {true}, true}),
                         [](const ::testing::TestParamInfo<lock_wait_case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lumvex
