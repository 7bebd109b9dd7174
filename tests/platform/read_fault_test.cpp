// A read that fails part-way (a failing disk, a network file system) is an error naming the file,
// for every kind of file the program reads, and never passes for a shorter file.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "platform/read_file.h"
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

// A file that never ends (/dev/zero) is read only so far, then refused like a file too large.
TEST(read_bounds, a_file_without_end_is_too_large) {
    standard_statement s("/dev/zero");
    EXPECT_EQ(error_of([&] { s.read_rows(); }), "'/dev/zero' is too large to be read as a statement");
    EXPECT_EQ(s.row_count(), 0);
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
