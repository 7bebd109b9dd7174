// The normalised description of real-looking bank descriptions (as the readers store them: plain
// text, lower case): what changes from month to month goes, the merchant stays.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/description_normaliser.h"

namespace lumvex {
namespace {

// A case pairs a raw description with the text expected from it. The suite uses the second member
// twice: as the expected result and as an input of its own.
struct normalise_case {
    std::string description;
    std::string normalised;
    // GoogleTest finds this friend by argument-dependent lookup when it prints a parameter;
    // without it the struct would be shown as raw bytes in test listings and failures.
    friend void PrintTo(const normalise_case& c, std::ostream* out) { *out << c.description; }
};

class normaliser : public ::testing::TestWithParam<normalise_case> {};

TEST_P(normaliser, keeps_the_merchant_and_drops_what_changes) {
    EXPECT_EQ(normalise_description(GetParam().description), GetParam().normalised);
    // Normalising must settle in one pass: a result fed back in has to come out unchanged, or a
    // description stored normalised would stop matching the same one normalised again.
    EXPECT_EQ(normalise_description(GetParam().normalised), GetParam().normalised);
}

// Some literals are split right after an escape because a hex escape takes in every hex digit that
// follows: in "\x9E" "E" the second E would otherwise become part of the escape and not a letter
// of the word.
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
        normalise_case{"Caf Co 25", "caf co"},
        normalise_case{"caf\xC3\xA9 \xC3\xA9lodie m\xC3\xBCnchen 4411 m\xC3\xA4rz",
                       "caf\xC3\xA9 \xC3\xA9lodie m\xC3\xBCnchen m\xC3\xA4rz"},
        // Typed by hand: capitals beyond ASCII are lowered as the bank's descriptions are.
        normalise_case{"CAF\xC3\x89 \xC3\x89LODIE M\xC3\x9CNCHEN 4411", "caf\xC3\xA9 \xC3\xA9lodie m\xC3\xBCnchen"},
        normalise_case{"\xC3\x89" "COLE ST LUC 12 MAR 0042 \xC3\x89T\xC3\x89", "\xC3\xA9" "cole st luc \xC3\xA9t\xC3\xA9"},
        // Lowered to fewer bytes: the words are found again in the lowered text.
        normalise_case{"GRO\xE1\xBA\x9E" "E STRA\xE1\xBA\x9E" "E 12 MAR 7", "gro\xC3\x9F" "e stra\xC3\x9F" "e"},
        normalise_case{"12345 67890", ""}, normalise_case{"", ""}));

// The normaliser written plainly, word by word in lists of their own: the one that works in its
// output's room must give the same for every text, and through a reused buffer too.
std::string plain_normalise(std::string_view description) {
    const auto letter_or_digit = [](char c) {
        // Descriptions hold plain text only, so a byte beyond ASCII is part of a letter.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               static_cast<unsigned char>(c) >= 0x80;
    };
    std::vector<std::string> words;
    std::string word;
    // The space added at the end closes the last word, so the branch that stores words also
    // handles a text ending in a letter or digit, and no step is needed after the loop.
    for (const char c : std::string(description) + " ") {
        if (letter_or_digit(c)) {
            // Only A to Z are lowered here; bytes beyond ASCII pass through as they are. Texts
            // compared with this function must therefore hold no capitals beyond ASCII, which is
            // why the random ones use only the small é.
            word += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    const auto digits = [](const std::string& w) { return std::count_if(w.begin(), w.end(), ::isdigit); };
    const auto changing = [&](const std::string& w) {
        const auto d = static_cast<std::size_t>(digits(w));
        // Without digits a word goes only when it is three or more x and nothing else: "xxxx"
        // goes, while "x" and "xx" stay.
        if (d == 0) return w.size() >= 3 && w.find_first_not_of('x') == std::string::npos;
        // One digit in a longer word is taken as part of a name: "7eleven" (one digit, seven
        // bytes) stays. "w28" goes for its two digits, and "a1" for being no longer than three
        // bytes. The size counts bytes, so é counts as two.
        return d == w.size() || d >= 2 || w.size() <= 3;
    };
    static const std::vector<std::string> months = {
        "jan",  "feb",  "mar",    "apr",  "may",       "jun",      "jul",      "aug",
        "sep",  "oct",  "nov",    "dec",  "january",   "february", "march",    "april",
        "june", "july", "august", "sept", "september", "october",  "november", "december"};
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        bool drop = changing(words[i]);
        // A neighbour takes the month with it only if it holds a digit and goes itself. In "xxxx
        // mar" the mask goes but has no digit, so "mar" stays; in "7eleven mar" the digit is there
        // but the word stays, so "mar" does too.
        const auto number_goes = [&](std::size_t j) { return digits(words[j]) > 0 && changing(words[j]); };
        // Neighbours are looked up in the full word list, not in the output, so dropping one word
        // does not bring two others together: in "w28 sep mar" the "sep" goes because of "w28",
        // but "mar" has only "sep" beside it and stays.
        if (std::find(months.begin(), months.end(), words[i]) != months.end())
            drop = drop || (i > 0 && number_goes(i - 1)) || (i + 1 < words.size() && number_goes(i + 1));
        if (drop) continue;
        // The space is written before a word that is kept, and not before the first, so dropped
        // words leave no doubled, leading or trailing spaces, and a text that loses every word
        // gives an empty string.
        if (!out.empty()) out += ' ';
        out += words[i];
    }
    return out;
}

TEST(normaliser_in_place, gives_what_the_plain_normaliser_gives_for_random_texts) {
    // A fixed seed makes each run build the same texts, since the standard fixes the numbers
    // mt19937 gives; a failure can be repeated as it was.
    std::mt19937 random(26);
    static const char* const pieces[] = {"POS",  "purchase", "mar", "12",   "x",    "xxxx", "4587*1234",
                                         "ab12", "7eleven",  "MAY", "june", "2024", "a1",   "é",
                                         "--",   " ",        "\t",  "sept", "z9z"};
    std::string reused;
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (int k = static_cast<int>(random() % 9); k > 0; --k) {
            text += pieces[random() % std::size(pieces)];
            // About one piece in three gets no separator, so pieces also run together into new
            // words: "mar" and "12" become "mar12", which goes for its digits and not as a month.
            if (random() % 3) text += static_cast<char>(" ,./*"[random() % 5]);
        }
        const std::string expected = plain_normalise(text);
        ASSERT_EQ(normalise_description(text), expected) << "'" << text << "'";
        // The same buffer serves each round without being cleared here, so anything left from a
        // longer earlier result would show up in the comparison.
        normalise_description(text, reused);
        ASSERT_EQ(reused, expected) << "'" << text << "'";
    }
}

TEST(normaliser_in_place, gives_what_the_plain_normaliser_gives_for_any_ascii_bytes) {
    // Every byte below 128 (those next to the letters and digits among them) and a letter beyond
    // ASCII, in texts long enough to be read sixteen bytes at a time and short ones.
    std::mt19937 random(16);
    std::string reused;
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (int k = static_cast<int>(random() % 80); k > 0; --k) {
            // Of eight picks one gives é, three give any byte below 128, and four give a character
            // at the edge of a letter or digit range, such as "@" just before "A" or ":" just
            // after "9", where a range test off by one would show.
            const auto pick = random() % 8;
            if (pick == 0)
                text += "\xC3\xA9";
            else if (pick < 4)
                text += static_cast<char>(random() % 128);
            else
                text += "@AZ[`az{/09:"[random() % 12];
        }
        const std::string expected = plain_normalise(text);
        normalise_description(text, reused);
        ASSERT_EQ(reused, expected) << "'" << text << "'";
    }
}

// Each word is tried after a number, before one, and beside a plain word. A true month goes in the
// first two and stays in the third, while near misses such as "marc" or "septembers" must stay in
// all three.
TEST(normaliser_in_place, tells_every_month_beside_a_number_from_words_like_one) {
    // Every name and short form, and words that begin or end as one does.
    static const char* const words[] = {
        "jan",     "feb",      "mar",    "apr",    "may",      "jun",      "jul",     "aug",       "sep",
        "oct",     "nov",      "dec",    "january", "february", "march",   "april",   "june",      "july",
        "august",  "sept",     "september", "october", "november", "december", "ja",  "marc",      "mays",
        "juni",    "julys",    "augus",  "septe",  "octobers", "novem",    "decembe", "fe",        "aprils",
        "dece",    "jann",     "ma",     "oc",     "no",       "de",       "mart",    "septembers", "spar"};
    for (const char* word : words)
        for (const std::string& text : {"12 " + std::string(word), std::string(word) + " 2024", "pos " + std::string(word)})
            EXPECT_EQ(normalise_description(text), plain_normalise(text)) << "'" << text << "'";
}

struct form_case {
    std::string one, other;
    bool same;
    friend void PrintTo(const form_case& c, std::ostream* out) { *out << c.one << " / " << c.other; }
};

class merchant_forms : public ::testing::TestWithParam<form_case> {};

// The output starts with text in it, so a form that was appended to the buffer, or not written at
// all for an empty list of words, would be seen.
std::string form_of(const std::string& normalised) {
    const auto words = description_words(normalised);
    std::string out = "left over";
    merchant_form(words, out);
    return out;
}

TEST_P(merchant_forms, meet_for_the_ways_one_name_is_written_only) {
    const auto& c = GetParam();
    // Equality itself is compared with the expected flag, so one test covers names that must meet
    // and names that must not. "pick & pay" loses its sign in normalising and "pick n pay" its "n"
    // in the form, and both end as "pickpay".
    EXPECT_EQ(form_of(normalise_description(c.one)) == form_of(normalise_description(c.other)), c.same)
        << form_of(normalise_description(c.one)) << " / " << form_of(normalise_description(c.other));
}

INSTANTIATE_TEST_SUITE_P(
    spellings, merchant_forms,
    ::testing::Values(form_case{"pick n pay", "pick & pay", true}, form_case{"pick n pay", "pick and pay", true},
                      form_case{"pick n pay", "pickpay", true}, form_case{"takealot com", "takealot.com", true},
                      form_case{"takealot com", "takealotcom", true}, form_case{"st john's", "st johns", true},
                      form_case{"dis-chem", "dischem", true}, form_case{"brood en botter", "brood & botter", true},
                      form_case{"M\xC3\xBCller und S\xC3\xB6hne", "m\xC3\xBCller & s\xC3\xB6hne", true},
                      // Another shop of the chain, or a word of its own, stays apart.
                      form_case{"pick n pay", "pick n pay liquor", false},
                      form_case{"mr price", "mr price home", false}, form_case{"pick n pay", "pay n pick", false},
                      form_case{"and", "n", true}, form_case{"andrew n", "andrew", true},
                      form_case{"andrew", "drew", false}));

TEST(merchant_forms, of_joining_words_alone_is_empty_and_of_no_words_too) {
    EXPECT_EQ(form_of("and n en und"), "");
    EXPECT_EQ(form_of(""), "");
    EXPECT_EQ(form_of("lake side"), "lakeside");
}

TEST(merchant_forms, run_together_keep_the_joining_word_written_each_way) {
    const auto joined = [](std::string_view normalised) {
        std::vector<std::string> out;
        std::string scratch = "left over";
        each_joined_form(description_words(normalised), scratch,
                         [&](std::string_view form) { out.emplace_back(form); });
        // Sorting makes the check independent of the order in which the forms are handed to the
        // callback; only the set of spellings, and that none comes twice, is tested.
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(joined("bread n butter"),
              (std::vector<std::string>{"breadandbutter", "breadenbutter", "breadnbutter", "breadundbutter"}));
    EXPECT_EQ(joined("bread and butter rosebank"),
              (std::vector<std::string>{"breadandbutterrosebank", "breadenbutterrosebank", "breadnbutterrosebank",
                                        "breadundbutterrosebank"}));
    // With no joining word there is nothing to write in other ways, so the callback is not called
    // at all, though merchant_form still gives "lakeside" for the same words.
    EXPECT_TRUE(joined("lake side").empty());
    EXPECT_TRUE(joined("").empty());
}

TEST(normaliser_words, splits_a_normalised_description_into_its_words) {
    const auto words = description_words("pos purchase woolworths");
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0], "pos");
    EXPECT_EQ(words[2], "woolworths");
    EXPECT_TRUE(description_words("").empty());
}

}  // namespace
}  // namespace lumvex
