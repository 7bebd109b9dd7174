// Settings values a damaged or hostile file makes huge stay within what the program shows.

#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/locations.h"
#include "settings/Category_manager.h"
#include "settings/Currency_manager.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

TEST(settings_bounds, a_currency_longer_than_a_currency_is_the_default_and_is_never_saved) {
    testing::temp_dir dir;
    const std::string huge = "[Currency]\ndefault=" + std::string(10'000'000, 'Z') + "\n";
    testing::write_file(settings_path(), huge);
    EXPECT_EQ(load_default_currency(), "ZAR ");
    try {
        save_default_currency(std::string(max_currency_size + 1, 'X'));
        ADD_FAILURE() << "no error";
    } catch (const error& e) {
        EXPECT_STREQ(e.what(), "The currency may be at most 16 bytes long");
    }
    EXPECT_EQ(testing::read_file(settings_path()), huge);
    save_default_currency(std::string(max_currency_size, 'X'));
    EXPECT_EQ(load_default_currency(), std::string(max_currency_size, 'X'));
}

TEST(settings_bounds, a_category_name_is_cut_to_the_longest_a_name_may_be) {
    testing::temp_dir dir;
    testing::write_file(settings_path(),
                        "[Categories]\ncategory1=" + std::string(1'000'000, 'a') + "\ncategory2=Food\n");
    const auto names = load_categories();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], std::string(max_category_name_size, 'a'));
    EXPECT_EQ(names[1], "Food");
    // The editor writes back what it did not change as the file holds it.
    EXPECT_EQ(load_stored_categories()[0].stored.size(), 1'000'000u);
}

}  // namespace
}  // namespace lumvex
