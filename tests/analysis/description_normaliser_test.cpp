// The normalised description of real-looking bank descriptions (as the readers store them: plain
// text, lower case): what changes from month to month goes, the merchant stays.

#include <gtest/gtest.h>

#include <string>

#include "analysis/description_normaliser.h"

namespace lumvex {
namespace {

struct normalise_case {
    std::string description;
    std::string normalised;
    friend void PrintTo(const normalise_case& c, std::ostream* out) { *out << c.description; }
};

class normaliser : public ::testing::TestWithParam<normalise_case> {};

TEST_P(normaliser, keeps_the_merchant_and_drops_what_changes) {
    EXPECT_EQ(normalise_description(GetParam().description), GetParam().normalised);
    EXPECT_EQ(normalise_description(GetParam().normalised), GetParam().normalised);
}

INSTANTIATE_TEST_SUITE_P(
    bank_descriptions, normaliser,
    ::testing::Values(
        normalise_case{"pos purchase woolworths sandton 458712 1234 12 mar", "pos purchase woolworths sandton"},
        normalise_case{"POS PURCHASE WOOLWORTHS SANDTON 4587*9911 03 FEB", "pos purchase woolworths sandton"},
        normalise_case{"debit order discovery health 00123456789", "debit order discovery health"},
        normalise_case{"ib payment to j smith ref 20240312", "ib payment to j smith ref"},
        normalise_case{"fnb app payment to landlord ref ab12cd34", "fnb app payment to landlord ref"},
        normalise_case{"cash withdrawal atm xxxx4587 2024/03/12", "cash withdrawal atm"},
        normalise_case{"card xxxx xxxx xxxx 1234 engen rivonia", "card engen rivonia"},
        normalise_case{"netflix com 12mar24", "netflix com"},
        normalise_case{"salary acme holdings march 2024", "salary acme holdings"},
        normalise_case{"uber trip 15 january", "uber trip"}, normalise_case{"may fair flowers", "may fair flowers"},
        normalise_case{"7eleven braamfontein", "7eleven braamfontein"},
        // A month beside a word that stays is no date, so the result normalises to itself.
        normalise_case{"pos wort4 w28 sep mar", "pos wort4 mar"}, normalise_case{"7eleven mar", "7eleven mar"},
        normalise_case{"takealot co za inv 77123", "takealot co za inv"},
        normalise_case{"  spar\t\tkwikspar   fourways  ", "spar kwikspar fourways"},
        normalise_case{"Caf Co 25", "caf co"}, normalise_case{"12345 67890", ""}, normalise_case{"", ""}));

TEST(normaliser_words, splits_a_normalised_description_into_its_words) {
    const auto words = description_words("pos purchase woolworths");
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0], "pos");
    EXPECT_EQ(words[2], "woolworths");
    EXPECT_TRUE(description_words("").empty());
}

}  // namespace
}  // namespace lumvex
