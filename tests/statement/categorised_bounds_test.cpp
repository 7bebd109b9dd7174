// Crafted headers of a categorised file: the record count and each of the four text lengths set
// to 0, -1, 2^31-1, exactly the rest of the file and one beyond it. Each row gives the lines kept
// and the error, and the loader never allocates more than the file's records can fill.

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "platform/dates.h"
#include "statement/categorised_file.h"
#include "statement_test_support.h"
#include "support/test_support.h"

// Counts allocations while a test asks for it; the rest of the program is not affected.
namespace {
std::atomic<bool> counting{false};
std::atomic<std::size_t> largest_allocation{0};
std::atomic<std::size_t> allocated_bytes{0};

void* counted_alloc(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) {
        allocated_bytes += size;
        std::size_t seen = largest_allocation.load();
        while (size > seen && !largest_allocation.compare_exchange_weak(seen, size)) {}
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return counted_alloc(size); }
void* operator new[](std::size_t size) { return counted_alloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The forms that do not throw (std::stable_sort's buffer asks for one) take the same heap, so
// that every delete above frees what its new gave.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return counted_alloc(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace lumvex {
namespace {

using testing::error_of;
using testing::test_statement;

constexpr std::int32_t int_max = std::numeric_limits<std::int32_t>::max();
const std::string path = "/crafted/march.csv.tvln";
const std::string not_valid = "'" + path + "' is not a valid categorised statement file";

// Which number of the header is crafted: the count, or the length of text 0-3 of the one record.
enum class field { count, spare, description, comment, category };
// Its value: a number as it stands, exactly the bytes the file has left after it, or one more.
enum class value { zero, minus_one, int_max, rest, beyond };

void put32(std::string& out, std::int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
}

// One record (2007-03-15, "sp", "atm", "c1", "food", -20) under a count, with one number crafted.
std::string crafted_file(field f, value v) {
    const std::string texts[4] = {"sp", "atm", "c1", "food"};
    // The bytes after the crafted number, as the file would hold them without it.
    const auto tail_after = [&](int text) {
        std::string tail;
        if (text < 0) {  // after the count: the whole record
            for (const auto y : {2007, 3, 15}) {
                tail.push_back(static_cast<char>(y & 0xFF));
                tail.push_back(static_cast<char>(y >> 8));
            }
            for (const auto& t : texts) {
                put32(tail, static_cast<std::int32_t>(t.size()));
                tail += t;
            }
        } else {
            if (v != value::zero) tail += texts[text];  // a zero length has no bytes
            for (int t = text + 1; t < 4; ++t) {
                put32(tail, static_cast<std::int32_t>(texts[t].size()));
                tail += texts[t];
            }
        }
        const double amount = -20;
        const auto bits = std::bit_cast<std::uint64_t>(amount);
        for (int i = 0; i < 8; ++i) tail.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
        return tail;
    };
    const int text = static_cast<int>(f) - 1;
    const std::string tail = tail_after(text);
    const auto number = [&]() -> std::int32_t {
        switch (v) {
        case value::zero: return 0;
        case value::minus_one: return -1;
        case value::int_max: return int_max;
        case value::rest: return f == field::count ? 1 : static_cast<std::int32_t>(tail.size());
        case value::beyond: return f == field::count ? 2 : static_cast<std::int32_t>(tail.size() + 1);
        }
        return 0;
    }();

    std::string out;
    if (f == field::count) {
        put32(out, number);
        return out + tail;
    }
    put32(out, 1);
    for (const auto y : {2007, 3, 15}) {
        out.push_back(static_cast<char>(y & 0xFF));
        out.push_back(static_cast<char>(y >> 8));
    }
    for (int t = 0; t < text; ++t) {
        put32(out, static_cast<std::int32_t>(texts[t].size()));
        out += texts[t];
    }
    put32(out, number);
    return out + tail;
}

struct bounds_case {
    field f;
    value v;
    std::size_t lines;
    std::string error;
    // The texts of the line kept (spare, description, comment, category) and its amount.
    std::vector<std::string> texts;
    double amount;
};

const std::vector<std::string> whole = {"sp", "atm", "c1", "food"};

std::vector<bounds_case> cases() {
    std::vector<bounds_case> out = {
        {field::count, value::zero, 0, "", {}, 0},
        {field::count, value::minus_one, 0, "", {}, 0},
        {field::count, value::int_max, 1, not_valid, whole, -20},
        {field::count, value::rest, 1, "", whole, -20},
        {field::count, value::beyond, 1, not_valid, whole, -20},
        {field::spare, value::zero, 1, "", {"", "atm", "c1", "food"}, -20},
        {field::description, value::zero, 1, "", {"sp", "", "c1", "food"}, -20},
        {field::comment, value::zero, 1, "", {"sp", "atm", "", "food"}, -20},
        {field::category, value::zero, 1, "", {"sp", "atm", "c1", ""}, -20},
    };
    for (const field f : {field::spare, field::description, field::comment, field::category}) {
        for (const value v : {value::minus_one, value::int_max, value::beyond})
            out.push_back({f, v, 0, not_valid, {}, 0});
    }
    // A length taking the whole rest leaves the record no room for the rest of it: a record cut
    // short makes the file no categorised statement.
    for (const field f : {field::spare, field::description, field::comment, field::category})
        out.push_back({f, value::rest, 0, not_valid, {}, 0});
    return out;
}

std::string name_of(field f) {
    const char* names[] = {"count", "spare_length", "description_length", "comment_length", "category_length"};
    return names[static_cast<int>(f)];
}
std::string name_of(value v) {
    const char* names[] = {"zero", "minus_one", "int_max", "rest_of_file", "one_beyond_the_end"};
    return names[static_cast<int>(v)];
}

void PrintTo(const bounds_case& c, std::ostream* out) { *out << name_of(c.f) << ' ' << name_of(c.v); }

class categorised_bounds : public ::testing::TestWithParam<bounds_case> {};

TEST_P(categorised_bounds, header_gives_the_lines_and_error_within_the_file_size) {
    const bounds_case& c = GetParam();
    const std::string data = crafted_file(c.f, c.v);

    test_statement s;
    s.set_file_name("/crafted/march.csv");
    largest_allocation = 0;
    allocated_bytes = 0;
    counting = true;
    std::string message;
    bool bad_alloc = false;
    try {
        message = error_of([&] { decode_categorised(data, path, s); });
    } catch (const std::bad_alloc&) {
        bad_alloc = true;
    }
    counting = false;
    ASSERT_FALSE(bad_alloc);

    EXPECT_EQ(message, c.error);
    ASSERT_EQ(static_cast<std::size_t>(s.line_count()), c.lines);
    if (c.lines == 1) {
        const statement_line& line = s.line_at(0);
        EXPECT_EQ(line.date(), encode_date(2007, 3, 15));
        EXPECT_EQ(line.spare_text(), c.texts[0]);
        EXPECT_EQ(line.description(), c.texts[1]);
        EXPECT_EQ(line.comment(), c.texts[2]);
        EXPECT_EQ(line.line_category().name(), c.texts[3]);
        EXPECT_EQ(line.amount(), c.amount);
    }

    // No single block beyond the lines the file can hold (each record takes at least 30 bytes)
    // or the file's own size, and in all only a small multiple of that.
    const std::size_t most_lines = data.size() / 30 + 1;
    const std::size_t bound = std::max(data.size() + path.size() + 64, most_lines * sizeof(statement_line));
    EXPECT_LE(largest_allocation.load(), bound);
    // The error's message, made from its pattern and copied into the error, comes on top.
    EXPECT_LE(allocated_bytes.load(), 4 * bound + 4 * (message.size() + 1));
}

INSTANTIATE_TEST_SUITE_P(crafted_headers, categorised_bounds, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<bounds_case>& info) {
                             return name_of(info.param.f) + "_" + name_of(info.param.v);
                         });

// The same through the file: a length of 2^31-1 in a file of a few bytes reads only those bytes.
TEST(categorised_bounds_file, a_huge_length_in_a_small_file_allocates_about_the_file) {
    testing::temp_dir dir;
    const std::string file = dir.file("march.csv.tvln");
    const std::string data = crafted_file(field::description, value::int_max);
    testing::write_file(file, data);
    test_statement s(dir.file("march.csv"));
    largest_allocation = 0;
    counting = true;
    const std::string message = error_of([&] { s.load_categorised(); });
    counting = false;
    EXPECT_EQ(message, "Record 1 of 'march.csv.tvln': '" + file + "' is not a valid categorised statement file");
    EXPECT_EQ(s.line_count(), 0);
    EXPECT_LE(largest_allocation.load(),
              std::max<std::size_t>(data.size() + file.size() + 64, 2 * sizeof(statement_line)));
}

}  // namespace
}  // namespace lumvex
