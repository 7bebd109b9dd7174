/*
 * Checks the settings document from parsing to disk. Text is parsed into sections and entries,
 * read through typed getters that fall back to a default, changed in memory, and written to the
 * file by commit. Two rules run through the tests: what was not changed keeps its exact bytes, and
 * a commit that fails leaves the old file as it was. The last test covers the copy of a file that
 * is shared within a read scope. Number and date tests fix the regional settings with a guard,
 * since the written forms depend on them.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/child_support.h"
#include "platform/safe_file.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

using lumvex::testing::exists;
using lumvex::testing::read_file;
using lumvex::testing::regional_guard;
using lumvex::testing::temp_dir;
using lumvex::testing::write_file;
using entries = std::vector<ini_file::entry>;

// Counting the names in the folder reveals a temporary file left beside the settings file.
std::size_t folder_size(const std::string& dir) { return lumvex::testing::folder_names(dir).size(); }

// Returns the message of the error thrown by the action, or a marker that equals none of the
// expected messages. An exception of another type passes through and fails the test.
std::string error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const error& e) {
        return e.what();
    }
    return "(no error)";
}

// A line is split at its first equals sign, so "category1=A=B" has the value "A=B". A blank at the
// end of a value belongs to it: "ZAR " keeps its own.
TEST(ini_parse, sections_and_entries_keep_file_order) {
    const auto ini = ini_file::parse("x.ini",
                                     "[Categories]\n"
                                     "b=Rent\n"
                                     "a=Food\n"
                                     "category1=A=B\n"
                                     "\n"
                                     "[Currency]\n"
                                     "currency=ZAR \n");
    EXPECT_EQ(ini.section_names(), (std::vector<std::string>{"Categories", "Currency"}));
    EXPECT_EQ(ini.section_entries("Categories"), (entries{{"b", "Rent"}, {"a", "Food"}, {"category1", "A=B"}}));
    EXPECT_EQ(ini.read_string("Categories", "category1", "?"), "A=B");
    EXPECT_EQ(ini.read_string("Currency", "currency", "?"), "ZAR ");
    EXPECT_TRUE(ini.section_entries("Missing").empty());
}

TEST(ini_parse, names_match_without_regard_to_case) {
    const auto ini = ini_file::parse("x.ini", "[CustomStatement]\nDateColumn=2\n");
    EXPECT_TRUE(ini.section_exists("customstatement"));
    EXPECT_TRUE(ini.section_exists("CUSTOMSTATEMENT"));
    EXPECT_FALSE(ini.section_exists("CustomStatements"));
    EXPECT_EQ(ini.read_integer("CUSTOMstatement", "datecolumn", 0), 2);
    EXPECT_EQ(ini.find("customstatement", "DATECOLUMN"), "2");
    // The whole name has to match; a key that is merely the start of a stored one is not found.
    EXPECT_FALSE(ini.find("customstatement", "DateColum"));
}

// Blanks around a key or a section name are dropped, while those around a value are kept. Lines
// without an equals sign, and comment lines even with one, produce no entries. The carriage return
// of a CR LF line end is not part of the value, and the last line needs no line end.
TEST(ini_parse, line_forms) {
    const auto ini = ini_file::parse("x.ini",
                                     "[A]\r\n"
                                     "  key one  =  value with blanks  \r\n"
                                     "no equals sign here\n"
                                     "; a comment=1\n"
                                     "# another=2\n"
                                     "   \t\n"
                                     "empty=\n"
                                     "  [ B ]  \n"
                                     "k=v\r\n"
                                     "[C]\n"
                                     "last=no line feed");
    EXPECT_EQ(ini.section_entries("A"), (entries{{"key one", "  value with blanks  "}, {"empty", ""}}));
    EXPECT_EQ(ini.section_entries("B"), (entries{{"k", "v"}}));
    EXPECT_EQ(ini.read_string("C", "last", ""), "no line feed");
}

// A repeated section header adds its entries to the first section of that name. Repeated keys stay
// listed, but a read returns the first one. A write must therefore change that first one too; if
// it changed the second, the next read would still return the old value.
TEST(ini_parse, duplicates_merge_and_the_first_key_counts) {
    auto ini = ini_file::parse("x.ini",
                               "[A]\n"
                               "k=first\n"
                               "[B]\n"
                               "x=1\n"
                               "[a]\n"
                               "K=second\n"
                               "other=3\n");
    EXPECT_EQ(ini.section_names(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ini.section_entries("A"), (entries{{"k", "first"}, {"K", "second"}, {"other", "3"}}));
    EXPECT_EQ(ini.read_string("a", "k", ""), "first");
    ini.write_string("A", "K", "changed");
    EXPECT_EQ(ini.section_entries("A"), (entries{{"k", "changed"}, {"K", "second"}, {"other", "3"}}));
}

TEST(ini_parse, the_preamble_is_kept) {
    const std::string text = "; settings of the program\n\nloose=line\n[A]\nk=v\n";
    const auto ini = ini_file::parse("x.ini", text);
    EXPECT_EQ(ini.text(), text);
    // Lines before the first header are carried along in the text but belong to no section.
    EXPECT_FALSE(ini.find("A", "loose"));
}

TEST(ini_text, is_the_file_byte_for_byte) {
    // These include blanks around keys, doubled carriage returns, duplicate sections, a last line
    // without an end, and an empty file; parsing must not normalise them.
    const std::string texts[] = {
        "[A]\r\n k =1\r\n\r\n\r\n[B]\r\n",
        "; comment\n[A]\nk = v \n\n# more\n[B]\nno equals\n[a]\nk=dup\n",
        "[A]\rk=1\r[B]\rk=2",
        "[A]\r\r\nk=1\r\r\n",
        "[A]\nk=1\n  ",
        "\n\n[A]\n\n",
        "",
    };
    for (const auto& text : texts) EXPECT_EQ(ini_file::parse("x.ini", text).text(), text);
    EXPECT_EQ(ini_file("x.ini").text(), "");
}

// A line ends at LF, CR LF or a lone CR; new lines take the file's own line end.
TEST(ini_text, line_ends_of_every_kind) {
    // The row "cr_no_last_end" has no line end after k=2, so one must be added before the new
    // entry; otherwise "new=3" would run into the value "two".
    const struct {
        const char* name;
        std::string text;
        std::string written;  // after one entry changed and one added in [B], and a section added
    } cases[] = {
        {"lf", "[A]\nk=1\n[B]\nk=2\n", "[A]\nk=1\n[B]\nk=two\nnew=3\n\n[C]\nc=4\n"},
        {"cr_lf", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n", "[A]\r\nk=1\r\n[B]\r\nk=two\r\nnew=3\r\n\r\n[C]\r\nc=4\r\n"},
        {"cr", "[A]\rk=1\r[B]\rk=2\r", "[A]\rk=1\r[B]\rk=two\rnew=3\r\r[C]\rc=4\r"},
        {"cr_no_last_end", "[A]\rk=1\r[B]\rk=2", "[A]\rk=1\r[B]\rk=two\rnew=3\r\r[C]\rc=4\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto ini = ini_file::parse("x.ini", c.text);
        EXPECT_EQ(ini.section_names(), (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(ini.section_entries("A"), (entries{{"k", "1"}}));
        EXPECT_EQ(ini.section_entries("B"), (entries{{"k", "2"}}));
        ini.write_string("B", "k", "two");
        ini.write_string("B", "new", "3");
        // A section added to a document that has content is preceded by an empty line, which is
        // why the written text has two line ends before [C].
        ini.write_string("C", "c", "4");
        EXPECT_EQ(ini.text(), c.written);
        // Parsing the result again proves that the new line ends are understood, not merely
        // written.
        EXPECT_EQ(ini_file::parse("x.ini", ini.text()).section_entries("B"), (entries{{"k", "two"}, {"new", "3"}}));
    }
}

TEST(ini_read, typed_reads_and_defaults) {
    // The guard fixes the separator and the date format, so the results do not depend on the
    // machine's locale.
    regional_guard guard('.', "yyyy-MM-dd");
    const auto ini = ini_file::parse("x.ini",
                                     "[S]\n"
                                     "int=-12\n"
                                     "hex=$1F\n"
                                     "badint=12 \n"
                                     "float=2.5\n"
                                     "comma=2,5\n"
                                     "grouped=1,234.5\n"
                                     "date=2007-03-15\n"
                                     "baddate=2007-02-29\n"
                                     "empty=\n");
    EXPECT_EQ(ini.read_integer("S", "int", 7), -12);
    EXPECT_EQ(ini.read_integer("S", "hex", 7), 31);
    // The stored value is "12 " with its blank, which the integer parser refuses, so the default
    // comes back.
    EXPECT_EQ(ini.read_integer("S", "badint", 7), 7);
    EXPECT_EQ(ini.read_integer("S", "float", 7), 7);
    EXPECT_EQ(ini.read_integer("S", "empty", 7), 7);
    EXPECT_EQ(ini.read_integer("S", "absent", 7), 7);
    EXPECT_EQ(ini.read_integer("Absent", "int", 7), 7);

    EXPECT_EQ(ini.read_float("S", "float", 9.5), 2.5);
    EXPECT_EQ(ini.read_float("S", "int", 9.5), -12.0);
    // The comma is accepted although the regional separator is a point.
    EXPECT_EQ(ini.read_float("S", "comma", 9.5), 2.5);
    EXPECT_EQ(ini.read_float("S", "grouped", 9.5), 9.5);  // the file never groups thousands
    EXPECT_EQ(ini.read_float("S", "empty", 9.5), 9.5);
    EXPECT_EQ(ini.read_float("S", "absent", 9.5), 9.5);

    EXPECT_EQ(ini.read_date("S", "date", 1), encode_date(2007, 3, 15));
    // 2007 is not a leap year, so the date is refused and the default returned.
    EXPECT_EQ(ini.read_date("S", "baddate", 1), 1);
    EXPECT_EQ(ini.read_date("S", "empty", 1), 1);
    EXPECT_EQ(ini.read_date("S", "absent", 1), 1);

    // For a string, an empty value is still a value; the default is used only when the key is
    // absent. The typed reads above fall back for both, as empty text is not a number or a date.
    EXPECT_EQ(ini.read_string("S", "empty", "default"), "");
    EXPECT_EQ(ini.read_string("S", "absent", "default"), "default");
}

// New values follow the regional settings: 12.5 is stored as "12,5" and the date as "05/01/2009".
// Reading accepts a point as well, so values written under another locale keep working.
TEST(ini_read, floats_are_written_with_the_regional_separator_and_read_with_either) {
    regional_guard guard(',', "dd/MM/yyyy");
    auto ini = ini_file::parse("x.ini", "[S]\npoint=2.5\ncomma=2,5\ndate=15/03/2007\n");
    EXPECT_EQ(ini.read_float("S", "comma", 0), 2.5);
    EXPECT_EQ(ini.read_float("S", "point", 0), 2.5);
    EXPECT_EQ(ini.read_date("S", "date", 0), encode_date(2007, 3, 15));
    ini.write_float("S", "rate", 12.5);
    ini.write_float("S", "tiny", 1.5e-7);
    ini.write_date("S", "day", encode_date(2009, 1, 5));
    ini.write_float("S", "point", 2.5);  // reads as the value already: stays as it stands
    EXPECT_EQ(ini.read_string("S", "rate", ""), "12,5");
    EXPECT_EQ(ini.read_string("S", "tiny", ""), "1,5E-7");
    EXPECT_EQ(ini.read_string("S", "day", ""), "05/01/2009");
    // A rewrite in regional form would have given "2,5".
    EXPECT_EQ(ini.read_string("S", "point", ""), "2.5");
    EXPECT_EQ(ini.read_float("S", "tiny", 0), 1.5e-7);
}

// A hand-written value, or one written under a locale of the other separator, reads the same.
TEST(ini_read, numbers_read_with_either_separator_under_either_locale) {
    // 99 is also the default passed to the read, so getting it back means the text was refused.
    struct number_case {
        std::string text;
        double value;  // 99 when the text is no number
    };
    // A text may hold one decimal separator of either kind. "1.234,5" and "1,2,3" fit neither
    // reading and are refused, not guessed at.
    const std::vector<number_case> cases = {
        {"0,1", 0.1},    {"0.1", 0.1},  {"-12,25", -12.25}, {"1,5E-7", 1.5e-7}, {"7", 7},
        {"1.234,5", 99}, {"1,2,3", 99}, {"ten", 99},        {"", 99},
    };
    for (const char separator : {'.', ','}) {
        regional_guard guard(separator);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(1, separator) + " " + c.text);
            const auto ini = ini_file::parse("x.ini", "[S]\nv=" + c.text + "\n");
            EXPECT_EQ(ini.read_float("S", "v", 99), c.value);
        }
    }
}

// A date stored under a short format with a two-digit year (before formats were widened, or by
// another program) reads with its year in 1950 to 2049, as bank dates do.
TEST(ini_read, stored_two_digit_years_fall_in_1950_to_2049) {
    // The day is the expected day number for the text when read under the given short date format.
    struct date_case {
        std::string format;
        std::string text;
        double day;
    };
    // The digits in the text decide, not the format: under yyyy/MM/dd, "25/12/21" is in 2025, but
    // "0025/12/21" is in the year 25. The window turns over between 49, read as 2049, and 50, read
    // as 1950.
    const std::vector<date_case> cases = {
        {"dd/MM/yy", "21/12/25", encode_date(2025, 12, 21)},   {"dd/MM/yy", "21/12/49", encode_date(2049, 12, 21)},
        {"dd/MM/yy", "21/12/50", encode_date(1950, 12, 21)},   {"dd/MM/yy", "01/01/00", encode_date(2000, 1, 1)},
        {"dd/MM/yy", "21/12/2025", encode_date(2025, 12, 21)}, {"yyyy/MM/dd", "25/12/21", encode_date(2025, 12, 21)},
        {"yyyy/MM/dd", "0025/12/21", encode_date(25, 12, 21)}, {"d.M.yyyy", "5.1.09", encode_date(2009, 1, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format + " " + c.text);
        regional_guard guard('.', c.format);
        const auto ini = ini_file::parse("x.ini", "[S]\nd=" + c.text + "\n");
        // The default of 1 is the day number of 31 December 1899, which none of the rows expects,
        // so a refused text cannot pass as a correct one.
        EXPECT_EQ(ini.read_date("S", "d", 1), c.day);
    }
}

// A UTF-8 byte-order mark (an editor's) is skipped on read, so the first section is found and no
// second one is written, and it is kept on write.
TEST(ini_read, a_byte_order_mark_is_skipped_and_kept) {
    const std::string bom = "\xEF\xBB\xBF";
    for (const std::string& end : {std::string("\n"), std::string("\r\n")}) {
        // If the mark were taken as text, the first line would not start with a bracket and its
        // section would not be recognised.
        auto ini = ini_file::parse("x.ini", bom + "[Categories]" + end + "category1=Caf\xC3\xA9" + end);
        EXPECT_EQ(ini.section_names(), std::vector<std::string>{"Categories"});
        EXPECT_EQ(ini.read_string("Categories", "category1", ""), "Caf\xC3\xA9");
        EXPECT_EQ(ini.text(), bom + "[Categories]" + end + "category1=Caf\xC3\xA9" + end);
        ini.write_string("Categories", "category2", "M\xC3\xBCnchen");
        EXPECT_EQ(ini.text(),
                  bom + "[Categories]" + end + "category1=Caf\xC3\xA9" + end + "category2=M\xC3\xBCnchen" + end);
    }
    // Only at the very start: elsewhere the bytes are a value's own.
    const auto inside = ini_file::parse("x.ini", "[S]\nk=" + bom + "v\n");
    EXPECT_EQ(inside.read_string("S", "k", ""), bom + "v");
    // A file holding nothing but the mark keeps it as well.
    EXPECT_EQ(ini_file::parse("x.ini", bom).text(), bom);
}

// An existing entry is changed where it stands. A new key goes to the end of its section, here
// before [B], and a new section to the end of the file.
TEST(ini_write, replaces_in_place_or_appends) {
    auto ini = ini_file::parse("x.ini", "[A]\nFirst=1\nsecond=2\n[B]\nk=v\n");
    ini.write_string("a", "FIRST", "one");  // the stored spelling stays
    ini.write_integer("A", "third", -3);
    ini.write_string("C", "new", "x");
    ini.write_float("A", "rate", 0.1);
    EXPECT_EQ(ini.text(), "[A]\nFirst=one\nsecond=2\nthird=-3\nrate=0.1\n[B]\nk=v\n\n[C]\nnew=x\n");
}

TEST(ini_write, values_read_back_byte_for_byte) {
    // These values look like headers, comments or further equals signs, or have blanks at their
    // ends, and must still come back unchanged. The one with a zero byte is given its length of
    // 10, because a plain C string would end at that byte.
    const std::string values[] = {
        "ZAR ",           "  leading", "A=B", "=",  "[Section]",        "; not a comment",
        "# nor this",     "",          " ",   "\t", "caf\xE9 \xC3\xA9", std::string("nul\0inside", 10),
        "trailing tab\t",
    };
    auto ini = ini_file("x.ini");
    for (std::size_t i = 0; i < std::size(values); ++i) ini.write_string("S", "key" + std::to_string(i), values[i]);
    // Reading goes through the written text, not the document in memory, so a value spoiled by
    // writing or parsing would show.
    const auto back = ini_file::parse("x.ini", ini.text());
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(back.read_string("S", "key" + std::to_string(i), "?"), values[i]) << i;
}

TEST(ini_write, erase_section_removes_it_whole) {
    auto ini = ini_file::parse("x.ini", "[Categories]\ncategory1=Food\n[Currency]\ncurrency=ZAR \n");
    ini.erase_section("CATEGORIES");
    EXPECT_FALSE(ini.section_exists("Categories"));
    EXPECT_EQ(ini.text(), "[Currency]\ncurrency=ZAR \n");
    // Erasing a section that does not exist changes nothing and raises no error.
    ini.erase_section("Missing");
    EXPECT_EQ(ini.text(), "[Currency]\ncurrency=ZAR \n");
    // A section added at the end and erased again takes its blank line with it.
    const std::string others = "[A]\nk=v\n\n[B]\nk=v\n";
    auto added = ini_file::parse("x.ini", others);
    added.write_string("C", "k", "v");
    // The document is parsed afresh so that the blank line must be recognised from the text alone,
    // without any memory of having been added.
    auto again = ini_file::parse("x.ini", added.text());
    again.erase_section("C");
    EXPECT_EQ(again.text(), others);
    again.erase_section("A");
    EXPECT_EQ(again.text(), "[B]\nk=v\n");
    // Written again, the section comes back where it stood.
    ini.write_string("Categories", "category1", "Rent");
    // The same document object is used here, so the place of the erased section is still known: it
    // returns before [Currency], not at the end.
    EXPECT_EQ(ini.text(), "[Categories]\ncategory1=Rent\n[Currency]\ncurrency=ZAR \n");
}

// Each refused name or value would be read back as something else. "a=b" with the value "v" would
// become key "a" with the value "b=v", ";k" would be a comment, "[k" would look like a header, and
// the leading blank of " k" would be dropped. A line break has its own message, whichever of the
// three parts holds it.
TEST(ini_write, refuses_what_would_not_read_back) {
    auto ini = ini_file::parse("x.ini", "[S]\nk=v\n");
    const std::string before = ini.text();
    const struct {
        const char* section;
        const char* key;
        const char* value;
        const char* message;
    } cases[] = {
        {"S", "k", "two\nlines", "A setting may not hold a line break"},
        {"S", "k", "cr\r", "A setting may not hold a line break"},
        {"S", "a\nb", "v", "A setting may not hold a line break"},
        {"S\r", "k", "v", "A setting may not hold a line break"},
        {"S", "a=b", "v", "'a=b' is not a valid settings key"},
        {"S", "", "v", "'' is not a valid settings key"},
        {"S", "[k", "v", "'[k' is not a valid settings key"},
        {"S", ";k", "v", "';k' is not a valid settings key"},
        {"S", " k", "v", "' k' is not a valid settings key"},
        {"a]b", "k", "v", "'a]b' is not a valid settings section name"},
        {" S", "k", "v", "' S' is not a valid settings section name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(error_of([&] { ini.write_string(c.section, c.key, c.value); }), c.message);
    }
    // A refused write must leave no trace, such as a new section created before the key was
    // checked.
    EXPECT_EQ(ini.text(), before);
}

// Gives each test its own temporary folder and the path of a settings file in it, which does not
// exist until the test or a commit creates it.
class ini_file_on_disk : public ::testing::Test {
protected:
    // Must be declared before path: members are initialised in the order of declaration, and path
    // is built from this folder.
    temp_dir dir;
    std::string path = dir.file("config.ini");
};

TEST_F(ini_file_on_disk, a_missing_file_is_an_empty_document_and_creates_nothing) {
    const auto ini = ini_file::open(path);
    EXPECT_TRUE(ini.section_names().empty());
    EXPECT_EQ(ini.read_string("Currency", "currency", "ZAR "), "ZAR ");
    EXPECT_EQ(ini.path(), path);
    EXPECT_FALSE(exists(path));
    // Opening a file for reading must not create it or anything beside it.
    EXPECT_EQ(folder_size(dir.path()), 0u);
}

TEST_F(ini_file_on_disk, commit_writes_what_open_reads) {
    auto ini = ini_file::open(path);
    ini.write_string("Categories", "category1", "A=B");
    ini.write_string("Currency", "currency", "ZAR ");
    ini.commit();
    // The empty line stands between the sections, not before the first one.
    EXPECT_EQ(read_file(path), "[Categories]\ncategory1=A=B\n\n[Currency]\ncurrency=ZAR \n");
    const auto back = ini_file::open(path);
    EXPECT_EQ(back.read_string("currency", "CURRENCY", ""), "ZAR ");
    EXPECT_EQ(back.section_entries("Categories"), (entries{{"category1", "A=B"}}));
    // The one name is the settings file itself, so the commit left no helper file behind.
    EXPECT_EQ(folder_size(dir.path()), 1u);
}

TEST_F(ini_file_on_disk, commit_to_a_read_only_place_fails_and_keeps_the_file) {
    // On POSIX, a rename over a file needs write permission for the folder, not for the file. The
    // row "ro_file" therefore checks that the file's own mode is respected even where its folder
    // would allow a replacement.
    const struct {
        const char* folder;
        mode_t folder_mode;
        mode_t file_mode;
    } cases[] = {{"ro_file", 0755, 0444}, {"ro_folder", 0555, 0644}, {"ro_both", 0555, 0444}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string sub = dir.file(c.folder);
        std::filesystem::create_directory(sub);
        const std::string ro_path = sub + "/config.ini";
        const std::string old_content = "[Currency]\r\ncurrency=USD\r\n";
        write_file(ro_path, old_content);
        ASSERT_EQ(::chmod(ro_path.c_str(), c.file_mode), 0);
        // The folder is locked last, since the file could not be created in it afterwards by an
        // ordinary user.
        ASSERT_EQ(::chmod(sub.c_str(), c.folder_mode), 0);
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);  // reachable by the unprivileged user
        // Permission bits do not stop the superuser, so the commit runs as an unprivileged user.
        const auto message = testing::error_as_unprivileged([&] {
            auto ini = ini_file::open(ro_path);
            ini.write_string("Currency", "currency", "ZAR ");
            ini.commit();
        });
        // An empty message means that the action could not be run without privileges, so there is
        // no result to judge.
        if (!message) GTEST_SKIP() << "privileges cannot be dropped here";
        EXPECT_EQ(*message, "Unable to write to " + ro_path);
        EXPECT_EQ(read_file(ro_path), old_content);
        EXPECT_EQ(folder_size(sub), 1u);
    }
}

TEST_F(ini_file_on_disk, a_failed_commit_leaves_the_file_byte_identical) {
    const std::string old_content = "; kept\r\n[Currency]\r\ncurrency=USD\r\n";
    write_file(path, old_content);
    auto ini = ini_file::open(path);
    ini.write_string("Currency", "currency", "ZAR ");
    // The hook makes the sync step fail, which simulates a disk error that permissions alone could
    // not produce.
    set_write_fault_hook([](write_step step) { return step == write_step::sync; });
    // The message is stored and checked later, so that the hook is removed before any comparison
    // and does not reach other tests.
    const std::string message = error_of([&] { ini.commit(); });
    set_write_fault_hook(nullptr);
    EXPECT_EQ(message, "Unable to write to " + path);
    EXPECT_EQ(read_file(path), old_content);
    EXPECT_EQ(folder_size(dir.path()), 1u);
}

// A folder at the path reads as an empty document, but committing must report an error and leave
// the folder in place.
TEST_F(ini_file_on_disk, a_folder_in_place_of_the_file) {
    std::filesystem::create_directory(path);
    auto ini = ini_file::open(path);
    EXPECT_TRUE(ini.section_names().empty());
    ini.write_string("A", "k", "v");
    EXPECT_EQ(error_of([&] { ini.commit(); }), "Unable to write to " + path);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(ini_file_on_disk, an_unreadable_file_is_never_replaced) {
    write_file(path, "[Currency]\ncurrency=USD\n");
    ASSERT_EQ(::chmod(path.c_str(), 0222), 0);  // anyone may write it, nobody read it
    // File and folder both allow writing, so nothing but the failed read can be the reason for
    // refusing the commit.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    // Permission bits do not stop the superuser, so this runs as an unprivileged user.
    const auto message = testing::error_as_unprivileged([&] {
        auto ini = ini_file::open(path);
        // This error has a different text from the one expected below, so an unexpectedly
        // successful read shows up in the comparison.
        if (!ini.section_names().empty()) throw error("the unreadable file was read");
        ini.write_string("Categories", "category1", "Food");
        // Replacing it would lose the sections that could not be read.
        ini.commit();
    });
    ::chmod(dir.path().c_str(), 0700);
    ::chmod(path.c_str(), 0600);
    // The modes are restored before this point, because the skip leaves the test and the read
    // below needs permission.
    if (!message) GTEST_SKIP() << "privileges cannot be dropped here";
    EXPECT_EQ(*message, "Unable to write to " + path);
    EXPECT_EQ(read_file(path), "[Currency]\ncurrency=USD\n");
}

}  // namespace
}  // namespace lumvex

namespace lumvex {
namespace {

// Within one read scope (one refresh of the views) a settings file is read once: a change made on
// disk meanwhile shows from the next scope on, and a write of the program's own at once.
TEST(ini_read_scope, a_file_is_read_once_per_scope) {
    temp_dir dir;
    const std::string path = dir.file("config.ini");
    write_file(path, "[Currency]\ndefault=USD\n");
    {
        // The scope lasts as long as this variable; an unnamed temporary would end it at once.
        const ini_file::read_scope scope;
        EXPECT_EQ(ini_file::shared(path)->read_string("Currency", "default", ""), "USD");
        // The file is changed behind the document's back, so a read of EUR inside the scope would
        // mean the file had been opened again.
        write_file(path, "[Currency]\ndefault=EUR\n");
        {
            // A nested scope joins the outer one and does not start a new read.
            const ini_file::read_scope nested;
            EXPECT_EQ(ini_file::shared(path)->read_string("Currency", "default", ""), "USD");
        }
        // The end of the nested scope must not end the outer one: repeated calls still give the
        // same document.
        EXPECT_EQ(ini_file::shared(path), ini_file::shared(path));
        // The update changes the file through the program itself, so the copy held by the scope
        // must not stay at USD.
        ini_file::update(path, [](ini_file& ini) { ini.write_string("Currency", "default", "GBP"); });
        EXPECT_EQ(ini_file::shared(path)->read_string("Currency", "default", ""), "GBP");
    }
    // With the outer scope closed, the next call has to go back to the disk, which now says JPY.
    write_file(path, "[Currency]\ndefault=JPY\n");
    EXPECT_EQ(ini_file::shared(path)->read_string("Currency", "default", ""), "JPY");
}

}  // namespace
}  // namespace lumvex
