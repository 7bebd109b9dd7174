/*
 * Checks the categorised statement format from both ends: files written by save_categorised are
 * compared with known bytes, and bytes built by hand are fed to the loader. The bytes builder
 * supplies input that owes nothing to the encoder, decode turns it into lines plus an error text,
 * and expect_same_line compares the results. Saving tests force failures through
 * set_write_fault_hook, which is shared state outside the tests, so a hook has to be cleared
 * before the next save that is meant to succeed. Larger statements then cover writing in blocks
 * and forming chunks on threads, again measured against encode_categorised.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/child_support.h"
#include "platform/dates.h"
#include "platform/safe_file.h"
#include "statement/categorised_file.h"
#include "statement/standard_statement.h"
#include "statement_test_support.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

using testing::error_of;
using testing::make_line;
using testing::test_statement;

// Builds categorised file bytes by hand, independent of the encoder under test.
class bytes {
public:
    bytes& u16(std::uint16_t v) { return raw(v, 2); }
    // A negative value is written in two's complement, so -1 becomes four FF bytes; the
    // damaged-file cases use this for negative counts and lengths.
    bytes& i32(std::int32_t v) { return raw(static_cast<std::uint32_t>(v), 4); }
    // The length prefix counts bytes and comes from the view, so a text with a zero byte inside is
    // written whole and its prefix covers the bytes after the zero.
    bytes& text(std::string_view t) {
        i32(static_cast<std::int32_t>(t.size()));
        data_.append(t);
        return *this;
    }
    // The bits are copied without conversion, so a negative zero or a NaN reaches the file
    // unchanged.
    bytes& f64(double v) { return raw(std::bit_cast<std::uint64_t>(v), 8); }
    bytes& date(std::uint16_t y, std::uint16_t m, std::uint16_t d) { return u16(y).u16(m).u16(d); }
    // Writes one whole record in file order. Without its texts a record takes 30 bytes: 6 for the
    // date, four lengths of 4, and 8 for the amount.
    bytes& record(std::uint16_t y, std::uint16_t m, std::uint16_t d, std::string_view spare, std::string_view desc,
                  std::string_view comment, std::string_view cat, double amount) {
        return date(y, m, d).text(spare).text(desc).text(comment).text(cat).f64(amount);
    }
    // Adds bytes with no length prefix, for a ready-made record, trailing junk, or a text whose
    // stated length is deliberately wrong.
    bytes& append(std::string_view t) {
        data_.append(t);
        return *this;
    }
    [[nodiscard]] const std::string& str() const { return data_; }

private:
    // Writes the lowest byte first whatever the byte order of the machine: 2007 is 0x07D7 and
    // comes out as D7 07.
    bytes& raw(std::uint64_t v, int size) {
        for (int i = 0; i < size; ++i) data_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    std::string data_;
};

std::string not_valid(const std::string& path) { return "'" + path + "' is not a valid categorised statement file"; }

// Holds both results of a decode, because a failed decode may still leave the lines read before
// the damage.
struct loaded {
    line_list lines;
    std::string error;
};

// The lines are copied after error_of has caught any exception, so a test sees what the statement
// kept even when decoding failed. The error is empty when nothing was thrown.
loaded decode(std::string_view data, const std::string& path = "test.tvln") {
    test_statement s;
    loaded out;
    out.error = error_of([&] { decode_categorised(data, path, s); });
    out.lines = s.lines();
    return out;
}

// Amounts are compared as bits, since a NaN is not equal to itself and -0.0 equals 0.0 under
// ordinary comparison; either would hide or invent a difference.
void expect_same_line(const statement_line& a, const statement_line& b) {
    EXPECT_EQ(a.date(), b.date());
    EXPECT_EQ(a.spare_text(), b.spare_text());
    EXPECT_EQ(a.description(), b.description());
    EXPECT_EQ(a.comment(), b.comment());
    EXPECT_EQ(a.line_category().name(), b.line_category().name());
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.amount()), std::bit_cast<std::uint64_t>(b.amount()));
}

// ---- the path --------------------------------------------------------------------------------

TEST(categorised_path, appends_the_extension_unless_it_is_there) {
    // The rows agree with a case-sensitive look at the last five characters: MARCH.TVLN gets a
    // second extension, x.tvlnx gets one too, and a .tvln in a folder name does not count. An
    // empty name still yields a path.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C:\\bank\\march.csv", "C:\\bank\\march.csv.tvln"},
        {"C:\\bank\\march.tvln", "C:\\bank\\march.tvln"},
        {"C:\\bank\\MARCH.TVLN", "C:\\bank\\MARCH.TVLN.tvln"},
        {"MARCH.TVLN", "MARCH.TVLN.tvln"},
        {"/home/u/april.tvln", "/home/u/april.tvln"},
        {"notes.dat", "notes.dat.tvln"},
        {"a.b/c", "a.b/c.tvln"},
        {"a.tvln/c", "a.tvln/c.tvln"},
        {"a.tvln\\c", "a.tvln\\c.tvln"},
        {"x.tvln.csv", "x.tvln.csv.tvln"},
        {"x.tvlnx", "x.tvlnx.tvln"},
        {"noext", "noext.tvln"},
        {".tvln", ".tvln"},
        {"", ".tvln"},
    };
    for (const auto& [name, path] : cases) {
        test_statement s(name);
        EXPECT_EQ(s.categorised_path(), path) << name;
        // Working out the path must not change the name the statement was given.
        EXPECT_EQ(s.file_name(), name);
    }
}

// ---- the layout ------------------------------------------------------------------------------

TEST(categorised_file, one_line_is_41_bytes_exactly) {
    testing::temp_dir dir;
    test_statement s(dir.file("march.csv"));
    s.add_line(make_line(encode_date(2007, 3, 15), "atm", -20, "food"));
    s.save_categorised();
    // The pieces are the count, the date 2007-03-15, an empty spare text, the description, an
    // empty comment, the category and -20 as a double. Pieces with zero bytes are given an
    // explicit length, because a plain literal would end at its first zero.
    const std::string expected = std::string("\x01\x00\x00\x00", 4) + std::string("\xD7\x07\x03\x00\x0F\x00", 6) +
                                 std::string("\x00\x00\x00\x00", 4) + std::string("\x03\x00\x00\x00", 4) + "atm" +
                                 std::string("\x00\x00\x00\x00", 4) + std::string("\x04\x00\x00\x00", 4) + "food" +
                                 std::string("\x00\x00\x00\x00\x00\x00\x34\xC0", 8);
    ASSERT_EQ(expected.size(), 41u);
    EXPECT_EQ(testing::read_file(dir.file("march.csv.tvln")), expected);
    // The file and the in-memory encoder must agree, because later tests use encode_categorised as
    // the measure of a saved file.
    EXPECT_EQ(encode_categorised(s.lines()), expected);
}

TEST(categorised_file, empty_statement_is_a_zero_count) {
    testing::temp_dir dir;
    test_statement s(dir.file("empty.tvln"));
    s.save_categorised();
    EXPECT_EQ(testing::read_file(dir.file("empty.tvln")), std::string(4, '\0'));
    // This line is in memory only, so a count of 0 after loading shows that a file with no records
    // still clears the statement.
    s.add_line(make_line(1, "x", 1));
    s.load_categorised();
    EXPECT_EQ(s.line_count(), 0);
}

TEST(categorised_file, round_trip_keeps_every_text_and_amount_bit_for_bit) {
    std::string every_byte;
    // Starts at 1 because a zero byte would cut the text on loading. The result goes only into the
    // spare text and comment, which are loaded unfiltered.
    for (int b = 1; b < 256; ++b) every_byte.push_back(static_cast<char>(b));
    // The payload bits show whether the amount is copied as bits, as a replacement NaN would lose
    // them.
    const double quiet_nan_with_payload = std::bit_cast<double>(std::uint64_t{0x7FF8000000012345});
    // Descriptions and categories here hold nothing the load filter removes, so they must come
    // back unchanged. The amounts include negative zero, the largest and the smallest positive
    // double, and an infinity.
    const std::vector<statement_line> lines = {
        make_line(encode_date(2007, 3, 15), "atm", -20, "food"),
        make_line(encode_date(2007, 3, 15), "atm", -20, "food"),  // equal lines stay two
        make_line(encode_date(1, 1, 1), "", -0.0, "", "", ""),
        make_line(encode_date(9999, 12, 31), "Tab\there", 0.1, "Car  Transport", every_byte, every_byte),
        make_line(encode_date(2000, 2, 29), std::string(100000, 'd'), DBL_MAX, "x", "note, with comma", "s"),
        make_line(encode_date(1899, 12, 30), "d", 4.9406564584124654e-324, "y"),
        make_line(encode_date(1900, 3, 1), "d", -std::numeric_limits<double>::infinity(), "y"),
        make_line(encode_date(2024, 1, 31), "d", quiet_nan_with_payload, "y"),
        make_line(encode_date(2024, 1, 31), "d", 1234567.891, "undefined"),
    };
    testing::temp_dir dir;
    test_statement saved(dir.file("round.csv"));
    for (const auto& line : lines) saved.add_line(line);
    saved.save_categorised();

    // The same .csv name is used for loading, so both statements have to arrive at round.csv.tvln
    // by themselves.
    auto loaded = create_standard_statement(dir.file("round.csv"));
    loaded->load_categorised();
    ASSERT_EQ(loaded->line_count(), static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        expect_same_line(loaded->lines()[i], lines[i]);
    }
    // Loading reads from the .tvln path but leaves the statement's own .csv name in place.
    EXPECT_EQ(loaded->file_name(), dir.file("round.csv"));
}

TEST(categorised_file, a_fraction_of_a_day_is_not_stored) {
    test_statement s;
    // The added 0.75 is 18:00 on that day. A record has room only for year, month and day, so the
    // time is lost and the date comes back whole.
    s.add_line(make_line(encode_date(2007, 3, 15) + 0.75, "x", 1));
    const loaded back = decode(encode_categorised(s.lines()));
    ASSERT_EQ(back.lines.size(), 1u);
    EXPECT_EQ(back.lines[0].date(), encode_date(2007, 3, 15));
}

// ---- loading ---------------------------------------------------------------------------------

TEST(categorised_file, load_replaces_lines_and_a_missing_file_leaves_none) {
    testing::temp_dir dir;
    auto s = create_standard_statement(dir.file("notes.dat"));
    s->add_line(make_line(1, "old", 1));
    // A missing file is not an error, yet the old line still goes: the statement ends up empty
    // rather than unchanged.
    EXPECT_EQ(error_of([&] { s->load_categorised(); }), "");
    EXPECT_EQ(s->line_count(), 0);

    testing::write_file(dir.file("notes.dat.tvln"),
                        bytes().i32(1).record(2007, 3, 15, "", "atm", "", "food", -20).str());
    // The old line is put back first, so a count of 1 afterwards proves that loading replaces
    // lines instead of adding to them.
    s->add_line(make_line(1, "old", 1));
    s->load_categorised();
    ASSERT_EQ(s->line_count(), 1);
    EXPECT_EQ(s->line_at(0).description(), "atm");
    EXPECT_EQ(s->line_at(0).date(), encode_date(2007, 3, 15));

    // A folder where the file should be reads as no file.
    auto folder = create_standard_statement(dir.file("sub"));
    ::mkdir(dir.file("sub.tvln").c_str(), 0755);
    folder->add_line(make_line(1, "old", 1));
    EXPECT_EQ(error_of([&] { folder->load_categorised(); }), "");
    EXPECT_EQ(folder->line_count(), 0);
}

TEST(categorised_file, saved_back_into_the_file_it_came_from) {
    testing::temp_dir dir;
    const std::string path = dir.file("april.tvln");
    testing::write_file(path, bytes().i32(1).record(2007, 4, 1, "", "a", "", "b", 1).str());
    auto s = create_standard_statement(path);
    s->set_file_name(path);
    s->load_categorised();
    s->line_at(0).set_comment("checked");
    s->save_categorised();
    // The name already ends in .tvln, so saving must go to the same file and not create
    // april.tvln.tvln beside it.
    EXPECT_FALSE(testing::exists(path + ".tvln"));
    auto again = create_standard_statement(path);
    again->load_categorised();
    ASSERT_EQ(again->line_count(), 1);
    EXPECT_EQ(again->line_at(0).comment(), "checked");
}

// Commas and ampersands are dropped from the description and category, while the spare text and
// comment keep them. "a,b&c" becomes "abc", and "Car & Transport" keeps both spaces around the
// lost sign. The two bytes of the accented letter pass through.
TEST(categorised_file, description_and_category_are_filtered_on_load) {
    const loaded out =
        decode(bytes()
                   .i32(1)
                   .record(2007, 3, 15, "sp\"a,r&e", "a,b&c \xC3\xA9", "x,y \"z\" \xC3\xA9", "Car & Transport", 5)
                   .str());
    ASSERT_EQ(out.error, "");
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_EQ(out.lines[0].spare_text(), "sp\"a,r&e");
    EXPECT_EQ(out.lines[0].description(), "abc \xC3\xA9");
    EXPECT_EQ(out.lines[0].comment(), "x,y \"z\" \xC3\xA9");
    EXPECT_EQ(out.lines[0].line_category().name(), "Car  Transport");
}

TEST(categorised_file, a_zero_byte_cuts_a_text) {
    using namespace std::string_literals;
    // The s suffix keeps the characters after the embedded zero. "ab\0cd" is stored with length 5,
    // and the loader must move on by 5 bytes although it keeps only "ab".
    const loaded out = decode(bytes()
                                  .i32(2)
                                  .record(2007, 3, 15, "ab\0cd"s, "at\0m"s, "\0x"s, "fo\0od"s, 1)
                                  .record(2007, 3, 16, "", "next", "", "", 2)
                                  .str());
    ASSERT_EQ(out.error, "");
    ASSERT_EQ(out.lines.size(), 2u);
    EXPECT_EQ(out.lines[0].spare_text(), "ab");
    EXPECT_EQ(out.lines[0].description(), "at");
    EXPECT_EQ(out.lines[0].comment(), "");
    EXPECT_EQ(out.lines[0].line_category().name(), "fo");
    EXPECT_EQ(out.lines[0].amount(), 1.0);  // the bytes after the zero are skipped, not reread
    // The second record reads correctly only if the position after the first was advanced by the
    // stored lengths, not by the shortened texts.
    EXPECT_EQ(out.lines[1].description(), "next");
}

struct damaged_case {
    std::string name;
    std::string data;
    // How many lines must survive, counting the good records before the damage.
    std::size_t lines;
    std::string error;  // "*" stands for the not-valid message
};

TEST(categorised_file, damaged_files_end_with_a_clear_error_and_keep_earlier_lines) {
    // The builder methods return a reference to the temporary, so the result is copied into an
    // object here; binding a reference instead would leave it dangling.
    const bytes good = bytes().record(2007, 3, 15, "", "atm", "", "food", -20);
    // A zero or negative count means no lines and no error, even with a record following. An
    // oversized count is not refused up front: the good record is kept and the error comes when
    // the next one is missing. After month 13 reading stops, so the good third record is not
    // loaded. In the CSV, "Date" reads as the count 1702125892, and the bytes after it form no
    // valid date.
    const std::vector<damaged_case> cases = {
        {"empty file", "", 0, ""},
        {"zero count", bytes().i32(0).str(), 0, ""},
        {"negative count", bytes().i32(-1).append(good.str()).str(), 0, ""},
        {"bytes after the last record are ignored", bytes().i32(1).append(good.str()).append("junk").str(), 1, ""},
        {"count far beyond the file", bytes().i32(std::numeric_limits<std::int32_t>::max()).append(good.str()).str(), 1,
         "*"},
        {"stored month 13",
         bytes().i32(3).append(good.str()).record(2007, 13, 1, "", "", "", "", 0).append(good.str()).str(), 1, "*"},
        {"a count cut short", std::string("\x01\x00", 2), 0, "*"},
        {"negative text length", bytes().i32(2).append(good.str()).date(2007, 3, 15).i32(-1).append("abcdefgh").str(),
         1, "*"},
        {"huge text length", bytes().i32(2).append(good.str()).date(2007, 3, 15).i32(0x7FFFFFFF).str(), 1, "*"},
        {"length one beyond the rest", bytes().i32(1).date(2007, 3, 15).i32(5).append("abcd").str(), 0, "*"},
        {"a CSV picked by mistake", "Date,Amount,Description\n20070315,-150.00,POS PURCHASE\n", 0, "*"},
        {"a text file with a small count", std::string("\x02\x00\x00\x00hello world", 15), 0, "*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const loaded out = decode(c.data, "/some/where/x.tvln");
        EXPECT_EQ(out.error, c.error == "*" ? not_valid("/some/where/x.tvln") : c.error);
        EXPECT_EQ(out.lines.size(), c.lines);
        // The good record is the only source of valid lines in these cases, so another description
        // would mean damaged bytes had been accepted.
        for (const auto& line : out.lines) EXPECT_EQ(line.description(), "atm");
    }
}

TEST(categorised_file, a_last_record_cut_short_is_an_error_not_a_line) {
    // A record whose last text runs to the very end: the amount is missing.
    const loaded out =
        decode(bytes().i32(1).date(2007, 3, 15).text("").text("atm").text("").text("food").str(), "/a/x.tvln");
    EXPECT_EQ(out.error, not_valid("/a/x.tvln"));
    // A line is added only once its amount has been read, so four complete texts are not enough.
    EXPECT_EQ(out.lines.size(), 0u);
}

// Cuts a two-record file at every byte offset and checks what the loader keeps.
TEST(categorised_file, truncated_at_every_offset) {
    struct record_spec {
        std::uint16_t y, m, d;
        std::string texts[4];
        double amount;
    };
    // The first amount's low six bytes read as the date 2007-01-01, so a loader that went on
    // reading after a short read would take them for the next record.
    const double date_like = std::bit_cast<double>(std::uint64_t{0x3FF00001000107D7});
    const record_spec records[2] = {{2007, 3, 15, {"sp", "atm", "c1", "food"}, date_like},
                                    {2008, 2, 29, {"", "salary", "note, x", "income"}, 1234.5}};
    bytes b;
    b.i32(2);
    for (const auto& r : records) b.record(r.y, r.m, r.d, r.texts[0], r.texts[1], r.texts[2], r.texts[3], r.amount);
    // The count takes 4 bytes and the records 41 and 49, so the whole file is 94 bytes and the
    // first record ends at 45.
    const std::string full = b.str();

    // What a file cut at k holds: the lines, and the error that ends the load.
    struct outcome {
        std::vector<statement_line> lines;
        std::string error;
    };
    // Builds the expected line through the setters, without the decoder. The descriptions and
    // categories hold no characters the load filter drops, so they can be compared as written.
    const auto line_of = [&](int r) {
        const auto& record = records[r];
        statement_line line;
        line.set_date(encode_date(record.y, record.m, record.d));
        line.set_spare_text(record.texts[0]);
        line.set_description(record.texts[1]);
        line.set_comment(record.texts[2]);
        line.line_category().set_name(record.texts[3]);
        line.set_amount(record.amount);
        return line;
    };
    // Every whole record before the cut is a line; a cut anywhere else (in the count, in a
    // record, or where the count promises one more) makes the file no categorised statement.
    const auto expected = [&](std::size_t k) {
        outcome o;
        if (k == 0) return o;  // an empty file: no lines
        std::size_t at = 4;
        if (k < at) o.error = not_valid("cut.tvln");
        for (int r = 0; r < 2 && o.error.empty(); ++r) {
            // The date and the amount; the loop below adds a 4-byte length and the bytes of each
            // text.
            std::size_t size = 6 + 8;
            for (const std::string& t : records[r].texts) size += 4 + t.size();
            if (k < at + size) {
                o.error = not_valid("cut.tvln");
                break;
            }
            at += size;
            o.lines.push_back(line_of(r));
        }
        return o;
    };

    // The last step, k equal to the size, is the uncut file and must load without an error.
    for (std::size_t k = 0; k <= full.size(); ++k) {
        SCOPED_TRACE("cut at " + std::to_string(k));
        const loaded out = decode(std::string_view(full).substr(0, k), "cut.tvln");
        const outcome want = expected(k);
        EXPECT_EQ(out.error, want.error);
        // Stops here on a mismatch, as the loop below indexes both vectors.
        ASSERT_EQ(out.lines.size(), want.lines.size());
        for (std::size_t i = 0; i < want.lines.size(); ++i) expect_same_line(out.lines[i], want.lines[i]);
    }
    // A file ending right after the first record while the count promises two.
    const std::size_t first_end = 4 + 6 + 4 * 4 + 2 + 3 + 2 + 4 + 8;
    EXPECT_EQ(decode(std::string_view(full).substr(0, first_end), "cut.tvln").error, not_valid("cut.tvln"));
    EXPECT_EQ(decode(std::string_view(full).substr(0, first_end)).lines.size(), 1u);
}

TEST(categorised_file, a_damaged_file_keeps_the_lines_before_when_loaded) {
    testing::temp_dir dir;
    const std::string path = dir.file("bad.tvln");
    testing::write_file(path,
                        bytes().i32(3).record(2007, 3, 15, "", "atm", "", "food", -20).date(2007, 3, 16).i32(-5).str());
    auto s = create_standard_statement(path);
    s->add_line(make_line(1, "old", 1));
    // The second record is the damaged one; the message names it and the file before its own text.
    EXPECT_EQ(error_of([&] { s->load_categorised(); }), "Record 2 of 'bad.tvln': " + not_valid(path));
    // The old line is gone even though the load failed, so the one line left is the good first
    // record.
    ASSERT_EQ(s->line_count(), 1);
    EXPECT_EQ(s->line_at(0).description(), "atm");
}

// ---- saving ----------------------------------------------------------------------------------

TEST(categorised_file, a_failed_save_raises_and_leaves_the_previous_file) {
    testing::temp_dir dir;
    test_statement s(dir.file("march.csv"));
    s.add_line(make_line(encode_date(2007, 3, 15), "atm", -20, "food"));
    s.save_categorised();
    const std::string before = testing::read_file(s.categorised_path());
    // The statement now differs from the file, so a save that replaced the file despite the
    // failure would show.
    s.add_line(make_line(encode_date(2007, 3, 16), "more", -5, "food"));

    for (const write_step step :
         {write_step::create_temp, write_step::write, write_step::flush, write_step::sync, write_step::rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        // Returning true makes the step being tried fail. The hook stays in force until it is
        // replaced, hence the empty one set right after the save.
        set_write_fault_hook([step](write_step at) { return at == step; });
        const std::string message = error_of([&] { s.save_categorised(); });
        set_write_fault_hook({});
        EXPECT_EQ(message, "Unable to write to " + s.categorised_path());
        EXPECT_EQ(testing::read_file(s.categorised_path()), before);
    }
    // Only the target is left in the folder: no temporary file stays behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

// A large statement is written a block at a time; a failure at any block leaves the old file,
// and a save that succeeds writes exactly the bytes of the whole file, however it was cut.
TEST(categorised_file, a_large_save_fails_at_any_block_or_writes_every_byte) {
    testing::temp_dir dir;
    test_statement s(dir.file("year.csv"));
    // Integer division puts seven lines on each day. The category and comment change with i, so
    // record lengths vary and block ends fall at different places within records. The count stays
    // below the 32,768 lines at which threads come in.
    for (int i = 0; i < 30'000; ++i)
        s.add_line(make_line(encode_date(2007, 1, 1) + i / 7, "purchase number " + std::to_string(i), -i * 0.25,
                             i % 3 ? "food" : "home maintenance", i % 11 ? "" : "a comment"));
    // One record longer than a whole block, written in pieces.
    s.add_line(make_line(encode_date(2008, 1, 1), std::string(600'000, 'x'), 1, "long"));
    s.save_categorised();
    const std::string before = testing::read_file(s.categorised_path());
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of file content.
    EXPECT_TRUE(before == encode_categorised(s.lines()));
    s.line_at(0).set_description("changed");

    for (const int failing : {1, 2, 4, 6}) {
        SCOPED_TRACE(failing);
        int writes = 0;
        // The counter rises only for write steps because && stops at the first false operand. It
        // is captured by reference, so the hook must be cleared before the counter goes out of
        // scope. The message check also shows that the save reached that many blocks.
        set_write_fault_hook([&](write_step at) { return at == write_step::write && ++writes == failing; });
        const std::string message = error_of([&] { s.save_categorised(); });
        set_write_fault_hook({});
        EXPECT_EQ(message, "Unable to write to " + s.categorised_path());
        EXPECT_TRUE(testing::read_file(s.categorised_path()) == before);
    }
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1);

    s.save_categorised();
    EXPECT_TRUE(testing::read_file(s.categorised_path()) == encode_categorised(s.lines()));
}

// A large statement is formed in chunks of lines on other threads while the chunks before are
// written; whatever its size, its chunks' seams and records longer than a chunk's room, the file
// holds the bytes of the whole statement formed in one pass, and loads back line for line.
struct large_save {
    // Also becomes the test's suffix, so it may hold only letters, digits and underscores.
    const char* name;
    int lines;
    int long_at;  // the line with a long description, or -1
    std::size_t long_size;
};

// Found by argument-dependent lookup, so it has to stay in the namespace of large_save. Without it
// gtest would print the struct as raw bytes.
void PrintTo(const large_save& c, std::ostream* out) { *out << c.name; }

// Returns the statement so that a save can be chained to it. A long_at of -1 matches no index,
// which leaves every description short.
test_statement& fill_lines(test_statement& s, const large_save& c) {
    for (int i = 0; i < c.lines; ++i) {
        const std::string description =
            i == c.long_at ? std::string(c.long_size, 'l') : "purchase number " + std::to_string(i);
        s.add_line(make_line(encode_date(2007, 1, 1) + i / 7, description, -i * 0.25,
                             i % 3 ? "food" : "home maintenance", i % 11 ? "" : "a comment"));
    }
    return s;
}

class large_save_sizes : public ::testing::TestWithParam<large_save> {};

TEST_P(large_save_sizes, writes_the_bytes_of_one_pass_and_loads_back) {
    const large_save& c = GetParam();
    testing::temp_dir dir;
    test_statement s(dir.file("year.csv"));
    fill_lines(s, c).save_categorised();
    const std::string saved = testing::read_file(s.categorised_path());
    EXPECT_TRUE(saved == encode_categorised(s.lines())) << saved.size() << " bytes";

    test_statement back(dir.file("year.csv"));
    back.load_categorised();
    ASSERT_EQ(back.line_count(), c.lines);
    // Samples the first, middle and last lines and the long one, if there is one; the file as a
    // whole was already compared above.
    for (const int i : {0, c.lines / 2, c.lines - 1, c.long_at})
        if (i >= 0) expect_same_line(back.line_at(i), s.line_at(i));
}

// A chunk is 16,384 lines and threads start at 32,768, so the sizes sit on either side of those
// limits: 49,153 lines leave one line for a fourth chunk. The long records are placed right after
// the count, inside the second chunk (index 16,389) and on the very last line (index 32,770).
INSTANTIATE_TEST_SUITE_P(categorised_file, large_save_sizes,
                         ::testing::Values(large_save{"one_line_short_of_the_threads", 32'767, -1, 0},
                                           large_save{"at_the_threads", 32'768, -1, 0},
                                           large_save{"one_line_in_the_last_chunk", 3 * 16'384 + 1, -1, 0},
                                           large_save{"a_long_record_after_the_count", 40'000, 0, 700'000},
                                           large_save{"a_record_longer_than_its_chunk", 3 * 16'384, 16'384 + 5,
                                                      5'000'000},
                                           large_save{"a_long_last_record", 2 * 16'384 + 3, 2 * 16'384 + 2, 300'000}),
                         [](const ::testing::TestParamInfo<large_save>& info) { return std::string(info.param.name); });

// The writing fails at its first, second, middle or last block while other threads still form
// the chunks after it: the old file stays, nothing else is left, and the next save goes through.
TEST(categorised_file, a_large_save_fails_at_any_block_while_chunks_are_formed) {
    testing::temp_dir dir;
    test_statement s(dir.file("year.csv"));
    // Gives 81,937 lines, with the long record at index 32,768, the first line of the third chunk.
    fill_lines(s, {"", 5 * 16'384 + 17, 16'384 * 2, 1'000'000}).save_categorised();
    const std::string before = testing::read_file(s.categorised_path());
    s.line_at(1).set_description("changed");
    int blocks = 0;
    // The condition is never true, so this hook lets the save succeed and only counts its blocks.
    set_write_fault_hook([&](write_step at) { return at == write_step::write && ++blocks < 0; });
    s.save_categorised();
    set_write_fault_hook({});
    // Keeps the failing positions used below distinct, with blocks / 2 clearly between the second
    // and the last.
    ASSERT_GT(blocks, 8);
    const std::string after = testing::read_file(s.categorised_path());
    ASSERT_TRUE(after == encode_categorised(s.lines()));
    // The older content is put back, so that the failing saves run against a file that differs
    // from what they are writing.
    testing::write_file(s.categorised_path(), before);

    for (const int failing : {1, 2, blocks / 2, blocks}) {
        SCOPED_TRACE(failing);
        int writes = 0;
        set_write_fault_hook([&](write_step at) { return at == write_step::write && ++writes == failing; });
        const std::string message = error_of([&] { s.save_categorised(); });
        set_write_fault_hook({});
        EXPECT_EQ(message, "Unable to write to " + s.categorised_path());
        EXPECT_TRUE(testing::read_file(s.categorised_path()) == before);
        EXPECT_EQ(testing::folder_names(dir.path()), std::vector<std::string>{"year.csv.tvln"});
    }
    s.save_categorised();
    // The save after the failures must give the same bytes as the counted one, so nothing from the
    // failed attempts carries over.
    EXPECT_TRUE(testing::read_file(s.categorised_path()) == after);
}

TEST(categorised_file, saving_into_a_missing_folder_raises) {
    testing::temp_dir dir;
    // Saving does not create missing folders; it fails with the same message as a failed write.
    test_statement s(dir.file("no/such/folder/march.csv"));
    EXPECT_EQ(error_of([&] { s.save_categorised(); }),
              "Unable to write to " + dir.file("no/such/folder/march.csv.tvln"));
}

TEST(categorised_file, saving_into_a_read_only_folder_raises) {
    testing::temp_dir dir;
    const std::string folder = dir.file("locked");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);  // reachable by the unprivileged user
    test_statement s(folder + "/march.csv");
    s.save_categorised();
    const std::string before = testing::read_file(s.categorised_path());
    // With the file itself writable, overwriting it in place would succeed. The expected error
    // therefore shows that saving depends on the folder and does not fall back to writing over the
    // old file.
    ASSERT_EQ(::chmod(s.categorised_path().c_str(), 0666), 0);  // the file may be written, its folder not
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    s.add_line(make_line(encode_date(2007, 3, 16), "more", -5, "food"));
    // Permission bits do not stop the superuser, so the save runs as an unprivileged user.
    const auto message = testing::error_as_unprivileged([&] { s.save_categorised(); });
    // No value means the save was not tried as another user, which is different from an empty
    // message, where it ran and raised nothing.
    if (!message) GTEST_SKIP() << "privileges cannot be dropped here";
    EXPECT_EQ(*message, "Unable to write to " + s.categorised_path());
    EXPECT_EQ(testing::read_file(s.categorised_path()), before);
}

}  // namespace
}  // namespace lumvex
