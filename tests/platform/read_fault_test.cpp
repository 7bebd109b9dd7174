// A read that fails part-way (a failing disk, a network file system) is an error naming the file,
// for every kind of file the program reads, and never passes for a shorter file.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <tuple>
#include <vector>
#include <string>

#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "platform/read_file.h"
#include "statement/categorised_file.h"
#include "statement/standard_statement.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

class read_fault_guard {
public:
    explicit read_fault_guard(std::uint64_t after) { set_read_fault_after(after); }
    ~read_fault_guard() { set_read_fault_after(std::nullopt); }
    read_fault_guard(const read_fault_guard&) = delete;
    read_fault_guard& operator=(const read_fault_guard&) = delete;
};

std::string error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const error& e) {
        return e.what();
    }
    return "(no error)";
}

struct reader {
    const char* name;
    std::function<std::string(const testing::temp_dir&)> make;  // writes the file, returns its path
    std::function<void(const std::string& path)> read;
};

void PrintTo(const reader& r, std::ostream* out) { *out << r.name; }

std::string statement_text() {
    std::string text = "ACC-NO,123\nOPEN,0\nHEADING,x\n";
    for (int i = 0; i < 400; ++i) text += "X,20070315,0,-150.00,POS PURCHASE,SHOP " + std::to_string(i) + "\n";
    return text + "CLOSE,999\n";
}

class read_faults : public ::testing::TestWithParam<reader> {
protected:
    testing::temp_dir dir;
};

TEST_P(read_faults, a_read_failing_part_way_names_the_file) {
    const std::string path = GetParam().make(dir);
    for (const std::uint64_t after : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{100}, std::uint64_t{5000}}) {
        SCOPED_TRACE(after);
        const read_fault_guard fault(after);
        EXPECT_EQ(error_of([&] { GetParam().read(path); }), "Unable to read " + path);
    }
    // Without the fault the same file reads.
    EXPECT_EQ(error_of([&] { GetParam().read(path); }), "(no error)");
}

INSTANTIATE_TEST_SUITE_P(files, read_faults,
                         ::testing::Values(reader{"statement",
                                                  [](const testing::temp_dir& d) {
                                                      const std::string p = d.file("march.csv");
                                                      testing::write_file(p, statement_text());
                                                      return p;
                                                  },
                                                  [](const std::string& p) {
                                                      standard_statement s(p);
                                                      s.read_rows();
                                                  }},
                                           reader{"categorised",
                                                  [](const testing::temp_dir& d) {
                                                      const std::string p = d.file("march.csv");
                                                      testing::write_file(p, statement_text());
                                                      standard_statement s(p);
                                                      s.read_rows();
                                                      s.convert_rows();
                                                      s.save_categorised();
                                                      return s.categorised_path();
                                                  },
                                                  [](const std::string& p) {
                                                      standard_statement s(
                                                          p);  // the categorised file itself names the statement
                                                      s.load_categorised();
                                                  }},
                                           reader{"settings",
                                                  [](const testing::temp_dir& d) {
                                                      const std::string p = d.file("config.ini");
                                                      std::string text = "[Categories]\n";
                                                      for (int i = 0; i < 400; ++i)
                                                          text += "category" + std::to_string(i) + "=Name " +
                                                                  std::to_string(i) + "\n";
                                                      testing::write_file(p, text);
                                                      return p;
                                                  },
                                                  [](const std::string& p) { (void)ini_file::open(p); }}),
                         [](const ::testing::TestParamInfo<reader>& info) { return std::string(info.param.name); });

// What is not a regular file is never read: a device never ends, and opening a pipe waits for a
// writer. Each reader refuses it at once, naming the file, and reads a folder as it reads a file
// that cannot be opened.
enum class special { device, pipe, folder };

struct special_case {
    const char* name;
    special kind;
};

struct special_reader {
    const char* name;
    // The message of reading the file at path, or what the reader made of it.
    std::function<std::string(const std::string& path)> outcome;
    // What a device or a pipe gets ("%s" for the path), and a folder.
    std::string not_regular;
    std::string folder;
};

void PrintTo(const special_case& c, std::ostream* out) { *out << c.name; }
void PrintTo(const special_reader& r, std::ostream* out) { *out << r.name; }

std::string replaced(std::string text, const std::string& path) {
    const auto at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, path);
    return text;
}

std::vector<special_reader> special_readers() {
    return {
        {"statement",
         [](const std::string& p) {
             standard_statement s(p);
             const std::string message = error_of([&] { s.read_rows(); });
             return message == "(no error)" ? std::to_string(s.row_count()) + " rows" : message;
         },
         "'%s' is not a regular file", "0 rows"},
        {"checked_statement", [](const std::string& p) { return error_of([&] { check_readable(p); }); },
         "'%s' is not a regular file", "Unable to open %s"},
        {"categorised",
         [](const std::string& p) {
             standard_statement s("march.csv");
             const std::string message = error_of([&] { load_categorised_file(p, s); });
             return message == "(no error)" ? std::to_string(s.line_count()) + " lines" : message;
         },
         "'%s' is not a regular file", "0 lines"},
        // Read as a file that cannot be opened: empty, and never replaced.
        {"settings",
         [](const std::string& p) {
             const ini_file file = ini_file::open(p);
             std::string outcome = std::to_string(file.section_names().size()) + " sections";
             // A save is refused (a save takes a lock file beside its file: none is made in /dev).
             if (!p.starts_with("/dev/") && error_of([&] {
                                                ini_file::update(p, [](ini_file& f) { f.write_string("A", "b", "c"); });
                                            }) != "Unable to write to " + p)
                 outcome += ", saved over";
             return outcome;
         },
         "0 sections", "0 sections"},
        {"bounded",
         [](const std::string& p) {
             std::string out;
             return error_of([&] { (void)read_bounded(p, statement_read_bound, out); });
         },
         "'%s' is not a regular file", "Unable to open %s"},
    };
}

class special_files : public ::testing::TestWithParam<std::tuple<special_reader, special_case>> {
protected:
    testing::temp_dir dir;
};

TEST_P(special_files, are_refused_at_once_naming_the_file) {
    const auto& [reader, c] = GetParam();
    std::string path = "/dev/zero";
    if (c.kind == special::pipe) {
        path = dir.file("pipe.csv");
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else if (c.kind == special::folder) {
        path = dir.file("folder.csv");
        ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    }
    std::string expected = c.kind == special::folder ? reader.folder : reader.not_regular;
    expected = replaced(replaced(expected, path), path);
    EXPECT_EQ(reader.outcome(path), expected);
}

INSTANTIATE_TEST_SUITE_P(
    readers, special_files,
    ::testing::Combine(::testing::ValuesIn(special_readers()),
                       ::testing::Values(special_case{"device", special::device}, special_case{"pipe", special::pipe},
                                         special_case{"folder", special::folder})),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

// A file beyond a bound is refused with the bound's message before more than the bound is held;
// a bound without a message reads up to it.
TEST(read_bounds, a_file_beyond_the_bound_is_refused_or_cut) {
    testing::temp_dir dir;
    const std::string path = dir.file("big.csv");
    testing::write_file(path, std::string(5000, 'x'));
    std::string out = "old";
    EXPECT_EQ(error_of([&] {
                  (void)read_bounded(path, {4999, too_large_statement_error}, out);
              }),
              "'" + path + "' is too large to be read as a statement");
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(read_bounded(path, {5000, too_large_statement_error}, out), read_status::whole);
    EXPECT_EQ(out.size(), 5000U);
    EXPECT_EQ(read_bounded(path, {100, nullptr}, out), read_status::cut);
    EXPECT_EQ(out, std::string(100, 'x'));
    EXPECT_EQ(read_bounded(dir.file("missing"), {100, nullptr}, out), read_status::missing);
    EXPECT_TRUE(out.empty());
}

// A settings file that cannot be read whole is never replaced: the save fails before it writes.
TEST(read_faults_settings, a_save_over_an_unread_file_writes_nothing) {
    testing::temp_dir dir;
    const std::string text = "[Currency]\ndefault=USD\n[Categories]\ncategory1=Food\n";
    testing::write_file(settings_path(), text);
    {
        const read_fault_guard fault(10);
        EXPECT_EQ(
            error_of([] { ini_file::update(settings_path(), [](ini_file& ini) { ini.erase_section("Categories"); }); }),
            "Unable to read " + settings_path());
    }
    EXPECT_EQ(testing::read_file(settings_path()), text);
}

}  // namespace
}  // namespace lumvex
