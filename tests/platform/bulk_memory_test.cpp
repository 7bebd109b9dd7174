#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/bulk_memory.h"

namespace lumvex {
namespace {

class bulk_sizes : public ::testing::TestWithParam<std::size_t> {};

// Every byte can be written and read back; a mapped block starts on a 2 MiB boundary, where a
// huge page can back it.
TEST_P(bulk_sizes, gives_writable_memory_of_the_size) {
    const std::size_t size = GetParam();
    bulk_block block(size);
    ASSERT_EQ(block.size(), size);
    ASSERT_NE(block.data(), nullptr);
    for (std::size_t i = 0; i < size; ++i) block.data()[i] = static_cast<char>(i * 31);
    for (std::size_t i = 0; i < size; i += 4093) ASSERT_EQ(block.data()[i], static_cast<char>(i * 31)) << i;
    if (size >= bulk_threshold) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.data()) % (std::size_t{1} << 21), 0U);
    }

    bulk_block moved(std::move(block));
    EXPECT_EQ(block.data(), nullptr);
    EXPECT_EQ(moved.data()[size - 1], static_cast<char>((size - 1) * 31));
}

INSTANTIATE_TEST_SUITE_P(small_and_mapped, bulk_sizes,
                         ::testing::Values(std::size_t{1}, bulk_threshold - 1, bulk_threshold,
                                           (std::size_t{3} << 20) + 5));

// A container over bulk memory grows, shrinks and copies like any other.
TEST(bulk_allocator, a_vector_grows_and_keeps_its_elements) {
    std::vector<std::uint32_t, bulk_allocator<std::uint32_t>> values;
    for (std::uint32_t i = 0; i < 600'000; ++i) values.push_back(i);  // crosses the threshold
    EXPECT_EQ(values[599'999], 599'999U);
    const auto copy = values;
    values.resize(10);
    values.shrink_to_fit();
    EXPECT_EQ(values.back(), 9U);
    EXPECT_EQ(copy.size(), 600'000U);
    EXPECT_EQ(copy[123'456], 123'456U);

    byte_buffer bytes(5, 'a');
    bytes.resize(bulk_threshold * 2);  // new bytes left as they are: only the old ones are checked
    EXPECT_EQ(std::string_view(bytes.data(), 5), "aaaaa");
}

}  // namespace
}  // namespace lumvex
