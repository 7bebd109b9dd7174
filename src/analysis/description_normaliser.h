#pragma once
// The form of a description under which lines are learned and compared: lower case, words
// separated by one blank, with what changes from one month to the next left out (reference
// numbers, card digits, dates), so that this month's "POS PURCHASE WOOLWORTHS 4587*1234 12 MAR"
// meets last month's "POS PURCHASE WOOLWORTHS 4587*9911 03 FEB".

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumvex {

[[nodiscard]] std::string normalise_description(std::string_view description);
// The same into out, reusing its room: no memory is taken once out has grown to the size needed.
void normalise_description(std::string_view description, std::string& out);

// The words of a normalised description.
[[nodiscard]] std::vector<std::string_view> description_words(std::string_view normalised);

// The most bytes of a normalised description that learning keeps and compares. A bank writes a
// merchant, a place and a few codes in well under a hundred bytes; what lies beyond says nothing
// about a category, and cutting it keeps every line's cost bounded whatever a file holds.
inline constexpr std::size_t max_learned_description_bytes = 200;
// The most merchant words (those after the bank's lead-in) that learning keys lines on: a chain,
// its branch or line of business and a place ("pick n pay liquor sandton"). Bounding them keeps
// the entries per line constant instead of growing with the square of its words.
inline constexpr std::size_t max_merchant_words = 4;

// The form under which a run of merchant words is compared with another: the words run together,
// without the words that join two names ("and", "n", "en", "und"). Banks write one name several
// ways ("bread & butter" and "bread and butter", "lakeside" and "lake side", "o'brien" and
// "obrien"); each way has the same form. Empty when the run holds only joining words.
void merchant_form(std::span<const std::string_view> words, std::string& out);
// The words of a run that holds a joining word run together with it, as a bank that runs a name
// together writes it: each joining word written each way ("breadnbutter", "breadandbutter" for
// "bread n butter"). Nothing for a run without one, whose merchant form is its only form.
template <typename Each>
void each_joined_form(std::span<const std::string_view> words, std::string& out, Each&& each);

// The words that join two names.
[[nodiscard]] std::span<const std::string_view> joining_words();
[[nodiscard]] bool is_joining_word(std::string_view word);

template <typename Each>
void each_joined_form(std::span<const std::string_view> words, std::string& out, Each&& each) {
    bool joining = false;
    for (auto word : words) joining |= is_joining_word(word);
    if (!joining) return;
    for (auto written : joining_words()) {
        out.clear();
        for (auto word : words) out += is_joining_word(word) ? written : word;
        each(std::string_view(out));
    }
}

// A normalised description as learning keeps it: cut after its last whole word within
// max_learned_description_bytes. The statement itself keeps its whole description.
[[nodiscard]] std::string learned_description(std::string_view description);
void learned_description(std::string_view description, std::string& out);
// The same for a text that is normalised already.
[[nodiscard]] std::string_view cut_for_learning(std::string_view normalised);

}  // namespace lumvex
