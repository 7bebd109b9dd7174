// Amounts, dates, encodings and fields as bank exports write them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/convert.h"
#include "platform/dates.h"
#include "statement/bank_amount.h"
#include "statement/bank_date.h"
#include "statement/bank_fields.h"
#include "statement/text_encoding.h"
#include "statement_test_support.h"

namespace lumvex {
namespace {

using testing::error_of;

// ---- amounts ---------------------------------------------------------------------------------

struct amount_case {
    // Text as it stands in the export, in UTF-8, so a no-break space or a currency sign takes two
    // or three bytes.
    std::string text;
    char decimal;
    // 0 means that the format has no thousands separator. A blank stands for the no-break and
    // narrow no-break spaces too.
    char thousands;
    // Allows brackets, a minus behind the number, CR and DR, and currency marks. Surrounding
    // quotes come off even when this is false.
    bool forms;
    double value;
};

// Each text is read under a format of its own, because the same characters change meaning with it:
// the point in "1.234,56" groups digits, while the one in "1,234.56" starts the fraction.
TEST(bank_amount, reads_the_forms_banks_write) {
    // Under forms the sign can come from several places. Brackets, a trailing minus and DR in
    // either case each turn 45.30 into -45.3, while CR leaves it positive. A minus is found before
    // or after the currency mark, so "-$45.30" and "$-45.30" agree.
    const std::vector<amount_case> cases = {
        {"-45.30", '.', 0, false, -45.3},
        {"1,234.56", '.', ',', false, 1234.56},
        {"-1.234,56", ',', '.', false, -1234.56},
        {"1 234,56", ',', ' ', false, 1234.56},
        {"1\xC2\xA0"
         "234,56",
         ',', ' ', false, 1234.56},  // no-break space
        {"1\xE2\x80\xAF"
         "234,56",
         ',', ' ', false, 1234.56},  // narrow no-break space
        {"1'234.56", '.', '\'', false, 1234.56},
        {"12,345,678.9", '.', ',', false, 12345678.9},
        {"\"1,234.56\"", '.', ',', false, 1234.56},  // quoted, as a spreadsheet writes it
        {"($45.30)", '.', ',', true, -45.3},
        {"(45.30)", '.', 0, true, -45.3},
        {"45.30-", '.', 0, true, -45.3},
        {"45.30 CR", '.', 0, true, 45.3},
        {"45.30DR", '.', 0, true, -45.3},
        {"45.30 dr", '.', 0, true, -45.3},
        {"$1,234.56", '.', ',', true, 1234.56},
        {"-$45.30", '.', ',', true, -45.3},
        {"$-45.30", '.', ',', true, -45.3},
        {"EUR -1.234,56", ',', '.', true, -1234.56},
        {"-1.234,56 EUR", ',', '.', true, -1234.56},
        {"1.234,56 \xE2\x82\xAC", ',', '.', true, 1234.56},  // euro sign after
        {"\xC2\xA3"
         "12.00",
         '.', ',', true, 12.0},  // pound sign before
        {"R 150.00", '.', ' ', true, 150.0},
        {"+12.5", '.', 0, true, 12.5},
        {"0.1", '.', ',', false, 0.1},
        {"1234567890123456789", '.', ',', false, 1234567890123456789.0},
        // More than fifteen digits with leading zeros (found by fuzzing: the long form lost them).
        {"0000000000000000.01", '.', ',', false, 0.01},
        {"(0,000,000,000,000,001,234.5)", '.', ',', true, -1234.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Set afresh for each case, so that a reason left by one text cannot show up under the
        // next.
        amount_problem problem = amount_problem::none;
        const auto value = try_parse_bank_amount(c.text, {c.decimal, c.thousands, c.forms}, problem);
        ASSERT_TRUE(value.has_value());
        // Compared exactly, not within a tolerance: the result has to be the very double that the
        // compiler makes of the literal. Building the number digit by digit could miss it in the
        // last bit.
        EXPECT_EQ(*value, c.value);
        EXPECT_EQ(problem, amount_problem::none);
    }
}

// The throwing reader is used here, since its message is what the user of a bad export gets to
// see. The message quotes the text as given, before any separator or mark is taken out.
TEST(bank_amount, refuses_what_is_no_amount_with_its_reason) {
    struct refused {
        std::string text;
        // Part of the case, because a refusal belongs to a format and not to a text: "(45.30)"
        // fails here without forms and reads as -45.3 with them in the test above.
        amount_format format;
        std::string message;
    };
    // The two messages differ by cause. "1.234.56" without a thousands separator has a second
    // decimal point and gets the specific message. "1,23.4,5" has one decimal point but a
    // thousands separator behind it, which is reported as an invalid value.
    const std::vector<refused> cases = {
        {"1.234.56", {'.', 0, false}, "'1.234.56' holds two decimal separators"},
        {"1,234.56.7", {'.', ',', true}, "'1,234.56.7' holds two decimal separators"},
        {"12,34", {'.', 0, false}, "'12,34' is not a valid floating point value"},
        {"", {'.', ',', true}, "'' is not a valid floating point value"},
        {"EUR", {'.', ',', true}, "'EUR' is not a valid floating point value"},
        {",123", {'.', ',', false}, "',123' is not a valid floating point value"},  // a separator between digits only
        {"1,23.4,5", {'.', ',', false}, "'1,23.4,5' is not a valid floating point value"},  // none after the decimal
        {"(45.30)", {'.', 0, false}, "'(45.30)' is not a valid floating point value"},      // forms are asked for
        {"45.30 CR", {'.', ',', false}, "'45.30 CR' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(error_of([&] { (void)parse_bank_amount(c.text, c.format); }), c.message);
    }
}

// With neither option set the bank reader must agree with try_parse_float. The optionals
// themselves are compared, so a text that one of them refuses has to be refused by the other as
// well.
TEST(bank_amount, without_forms_or_thousands_reads_as_every_other_amount) {
    for (const std::string text : {"-45.30", "1e3", " 12 ", "0.000000001", "-0"}) {
        amount_problem problem = amount_problem::none;
        EXPECT_EQ(try_parse_bank_amount(text, {'.', 0, false}, problem), try_parse_float(text, '.')) << text;
    }
}

// ---- dates -----------------------------------------------------------------------------------

struct date_case {
    std::string pattern;
    std::string text;
    int year, month, day;
};

// Patterns are looser than they look: a text may be quoted, a short month name in the pattern also
// takes the full name, and letter case does not count, so "12 MARCH 2024" fits "d MMM yyyy".
TEST(date_pattern, reads_the_patterns_banks_write) {
    const std::vector<date_case> cases = {
        {"dd/MM/yyyy", "31/03/2024", 2024, 3, 31},
        {"d.M.yyyy", "1.3.2024", 2024, 3, 1},
        {"d.M.yyyy", "31.12.2024", 2024, 12, 31},
        {"yyyy-MM-dd", "2024-03-15", 2024, 3, 15},
        {"yyyy-MM-dd", "2024-03-15 14:05:00", 2024, 3, 15},  // a time after the date
        {"yyyy-MM-dd", "2024-03-15T14:05:00Z", 2024, 3, 15},
        {"MM/dd/yy", "03/31/24", 2024, 3, 31},
        {"MM/dd/yy", "12/31/49", 2049, 12, 31},  // the two-digit year rule: 1950 to 2049
        {"MM/dd/yy", "01/01/50", 1950, 1, 1},
        {"d MMM yyyy", "12 Mar 2024", 2024, 3, 12},
        {"d MMM yyyy", "12 MARCH 2024", 2024, 3, 12},
        {"d MMM yyyy", "5 sep 2024", 2024, 9, 5},
        {"dd-MMM-yy", "05-Sep-07", 2007, 9, 5},
        {"dd-MMM-yy", "\"05-Sep-07\"", 2007, 9, 5},
        {"MMMM d, yyyy", "February 29, 2024", 2024, 2, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern + " " + c.text);
        // Equality with the bare encoded day also shows that a time behind the date is dropped and
        // leaves no fraction in the value.
        EXPECT_EQ(date_pattern(c.pattern).read(c.text),
                  encode_date(static_cast<std::uint16_t>(c.year), static_cast<std::uint16_t>(c.month),
                              static_cast<std::uint16_t>(c.day)));
    }
}

TEST(date_pattern, a_date_that_does_not_fit_names_the_pattern) {
    // Near misses of the accepted forms. A blank or a T may follow the day, but the x in
    // "2024-03-15x" may not. A yyyy year needs four digits and a yy year takes no more than two.
    // "Ma" is too short for a month name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"dd/MM/yyyy", "2024-03-31"}, {"dd/MM/yyyy", "31/03/24"},
        {"MM/dd/yy", "03/31/2024"},   {"d MMM yyyy", "12 Mrz 2024"},
        {"d MMM yyyy", "12 Ma 2024"}, {"yyyy-MM-dd", "2024-03-15x"},
        {"yyyy-MM-dd", ""},           {"dd.MM.yyyy", "n/a"},
    };
    for (const auto& [pattern, text] : cases)
        EXPECT_EQ(error_of([&] { (void)date_pattern(pattern).read(text); }),
                  "'" + text + "' does not fit the date pattern '" + pattern + "'")
            << text;
    // A date that fits but does not exist keeps the message of every impossible date.
    EXPECT_EQ(error_of([&] { (void)date_pattern("dd/MM/yyyy").read("30/02/2024"); }),
              "Invalid argument to date encode");
}

// ---- encodings -------------------------------------------------------------------------------

struct encoding_case {
    std::string name;
    // Bytes as the file holds them, zero bytes included.
    std::string bytes;
    text_encoding encoding;
    // What the buffer holds after decoding. When the bytes are not valid, this is just the whole
    // lines before the bad one.
    std::string text;
    bool valid;
    // Differs from the encoding asked for when that is automatic: then it names the one that was
    // found.
    text_encoding used;
};

// Covers the three outcomes of decoding: the whole text converted, the text cut at the last good
// line, and the encoding chosen from the bytes.
TEST(text_encoding, turns_the_bytes_into_utf8) {
    // The accented letter is the single byte E9 in windows-1252 and iso-8859-1, and the two bytes
    // C3 A9 in UTF-8.
    const std::string cafe_utf8 = "Caf\xC3\xA9";
    // UTF-16 cases pass their length, since a plain literal would end at its first zero byte.
    // Literals are broken after some hex escapes because an escape swallows every hex digit behind
    // it: "\xE9" directly before c would be read as one longer number. Byte 80 is the euro sign in
    // windows-1252 but U+0080 in iso-8859-1. Byte 81 stops a declared windows-1252 file, while
    // automatic passes it on as U+0081.
    const std::vector<encoding_case> cases = {
        {"as read keeps everything",
         "\xEF\xBB\xBF"
         "a\xE9",
         text_encoding::as_read,
         "\xEF\xBB\xBF"
         "a\xE9",
         true, text_encoding::as_read},
        {"utf-8 drops the mark",
         "\xEF\xBB\xBF"
         "Date,x\n",
         text_encoding::utf8, "Date,x\n", true, text_encoding::utf8},
        {"utf-8 stops before the bad line",
         "a\nb\xE9"
         "c\nd\n",
         text_encoding::utf8, "a\n", false, text_encoding::utf8},
        {"utf-8 refuses an overlong form", "a\n\xC0\xAF\n", text_encoding::utf8, "a\n", false, text_encoding::utf8},
        {"utf-16 little-endian",
         std::string("\xFF\xFE"
                     "C\0a\0f\0\xE9\0\n\0",
                     12),
         text_encoding::utf16, cafe_utf8 + "\n", true, text_encoding::utf16},
        {"utf-16 big-endian", std::string("\xFE\xFF\0C\0a\0f\0\xE9\0\n", 12), text_encoding::utf16, cafe_utf8 + "\n",
         true, text_encoding::utf16},
        {"utf-16 lone surrogate",
         std::string("\xFF\xFE"
                     "a\0\n\0\x00\xD8"
                     "b\0",
                     10),
         text_encoding::utf16, "a\n", false, text_encoding::utf16},
        {"windows-1252",
         "Caf\xE9 \x80"
         "5\n",
         text_encoding::windows_1252,
         cafe_utf8 + " \xE2\x82\xAC"
                     "5\n",
         true, text_encoding::windows_1252},
        {"windows-1252 has no 0x81", "ok\nbad\x81\n", text_encoding::windows_1252, "ok\n", false,
         text_encoding::windows_1252},
        {"iso-8859-1", "Caf\xE9 \x80", text_encoding::iso_8859_1, cafe_utf8 + " \xC2\x80", true,
         text_encoding::iso_8859_1},
        {"automatic, valid utf-8", "\xEF\xBB\xBF" + cafe_utf8, text_encoding::automatic, cafe_utf8, true,
         text_encoding::utf8},
        {"automatic, else windows-1252", "Caf\xE9\x81", text_encoding::automatic, cafe_utf8 + "\xC2\x81", true,
         text_encoding::windows_1252},
        {"automatic, utf-16 by its mark",
         std::string("\xFF\xFE"
                     "a\0",
                     4),
         text_encoding::automatic, "a", true, text_encoding::utf16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the decoder rewrites the buffer in place and the case must stay
        // unchanged.
        std::string data = c.bytes;
        const decoded outcome = decode_to_utf8(data, c.encoding);
        EXPECT_EQ(data, c.text);
        EXPECT_EQ(outcome.valid, c.valid);
        EXPECT_EQ(outcome.used, c.used);
    }
}

// ---- fields ----------------------------------------------------------------------------------

TEST(bank_fields, a_comma_without_spreadsheet_fields_splits_as_every_statement) {
    // Without spreadsheet fields, quotes stay in the text and empty fields vanish. The lines mix
    // quotes, blanks and doubled separators, where two splitters would most easily part ways.
    for (const std::string line : {"a, ,\"b,c\",d", "\"x\"\"y,z\",w", "a,,b,", "  ", ",,,", "\"a\",\"\""})
        EXPECT_EQ(split_fields_as(line, {',', false}), split_fields(line)) << line;
}

// The second option decides what becomes of quotes and gaps. With false, quotes are kept and empty
// fields dropped. With true, quotes come off, empty fields keep their place, and a trailing
// separator opens one more empty field.
TEST(bank_fields, splits_at_any_separator_with_the_same_quote_rule) {
    struct split_case {
        std::string line;
        field_options options;
        std::vector<std::string> fields;
    };
    // "a\t\tc" shows the difference: two fields without spreadsheet, three with it. Columns stay
    // aligned just in the second form. With ';' as separator the comma in "-1.234,56" is ordinary
    // text.
    const std::vector<split_case> cases = {
        {"31.03.2024;Shop;-1.234,56", {';', false}, {"31.03.2024", "Shop", "-1.234,56"}},
        {"a;\"b;c\";d", {';', false}, {"a", "\"b;c\"", "d"}},
        {"a\t b \tc", {'\t', false}, {"a", "b", "c"}},
        {"a\t\tc", {'\t', false}, {"a", "c"}},
        {"a\t\tc", {'\t', true}, {"a", "", "c"}},
        {"01/03/2024,Rent,500.00,", {',', true}, {"01/03/2024", "Rent", "500.00", ""}},  // a trailing separator
        {"01/03/2024,,\"1,234.56\"", {',', true}, {"01/03/2024", "", "1,234.56"}},
        {" ", {';', true}, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(split_fields_as(c.line, c.options), c.fields);
    }
}

TEST(bank_fields, proposes_the_separator_of_the_most_consistent_field_count) {
    // The semicolon gives three fields in every line. The comma gives one in the heading and two
    // in the others, because of the decimal commas, so it is less consistent.
    EXPECT_EQ(propose_separator("Datum;Text;Betrag\n01.03.2024;Miete;-500,00\n02.03.2024;Lohn;2.400,00\n"), ';');
    EXPECT_EQ(propose_separator("Date,Description,Amount\n01/03/2024,Rent,-500.00\n"), ',');
    // The comma inside "Rent, March" splits one line and not the other, while the tab gives three
    // fields in both.
    EXPECT_EQ(propose_separator("Date\tPayee\tAmount\n2024-03-01\tRent, March\t-500.00\n"), '\t');
    EXPECT_EQ(propose_separator("a|b|c\n1|2|3\n"), '|');
    // Quotes keep their meaning: the commas inside them separate nothing.
    EXPECT_EQ(propose_separator("d;t;a\n1;\"x,y,z\";2\n3;\"u,v\";4\n"), ';');
    // The comma is the answer when nothing can be counted, and also when no candidate splits any
    // line, as in the next check.
    EXPECT_EQ(propose_separator(""), ',');
    EXPECT_EQ(propose_separator("one field\nanother\n"), ',');
}

}  // namespace
}  // namespace lumvex

namespace lumvex {
namespace {

// The packed reader agrees with the plain splitter for every separator and both field forms.
TEST(bank_fields, the_row_reader_splits_as_the_plain_splitter) {
    // Few letters and many special bytes, so that short random texts often hold quoted separators,
    // CR LF pairs and zero bytes.
    const char pieces[] = {',', ';', '\t', '|', '"', ' ', 'a', 'b', '1', '\n', '\r', '\0', '.'};
    // A fixed seed gives the same texts in every run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    const auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so the lowest eight are
        // thrown away before the remainder is taken.
        return seed >> 8;
    };
    for (int round = 0; round < 3000; ++round) {
        std::string data;
        // Lengths run from 0 to 89, which includes the empty file.
        const std::size_t length = next() % 90;
        for (std::size_t i = 0; i < length; ++i) data += pieces[next() % sizeof pieces];
        for (const field_options options :
             {field_options{',', false}, field_options{',', true}, field_options{';', false}, field_options{';', true},
              field_options{'\t', true}, field_options{' ', true}}) {
            std::vector<std::vector<std::string>> expected;
            // The reference result takes the slow way: cut the data into physical lines, then
            // split each one by itself.
            for_each_physical_line(data,
                                   [&](std::string_view line) { expected.push_back(split_fields_as(line, options)); });
            row_table rows;
            rows.split(byte_buffer(data.begin(), data.end()), "x.csv", options);
            std::vector<std::vector<std::string>> got;
            for (int r = 0; r < rows.count(); ++r) got.push_back(rows.at(r).fields());
            // Stops at the first difference instead of reporting up to 18000 of them. The
            // separator is printed as a number because a tab would not be visible.
            ASSERT_EQ(got, expected) << "separator " << int(options.separator) << " spreadsheet " << options.spreadsheet
                                     << " data " << ::testing::PrintToString(data);
        }
    }
}

}  // namespace
}  // namespace lumvex
