#include "analysis/description_normaliser.h"

#include <array>

namespace lumvex {
namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr std::array<std::string_view, 24> month_names = {
    "jan",  "feb",  "mar",    "apr",  "may",       "jun",      "jul",      "aug",
    "sep",  "oct",  "nov",    "dec",  "january",   "february", "march",    "april",
    "june", "july", "august", "sept", "september", "october",  "november", "december"};

bool is_month(std::string_view word) {
    for (auto name : month_names)
        if (word == name) return true;
    return false;
}

struct token {
    std::string text;
    int digits = 0;
};

// A word that changes from one statement to the next: any run of digits of its own (amounts,
// dates, card digits), a letters-and-digits code with two digits or more (references such as
// "ab12cd34", "12mar", "xx4587"), a short word with a digit in it, and a card mask ("xxxx").
bool is_changing(const token& t) {
    if (t.digits == 0) return t.text.size() >= 3 && t.text.find_first_not_of('x') == std::string::npos;
    if (t.digits == static_cast<int>(t.text.size())) return true;
    return t.digits >= 2 || t.text.size() <= 3;
}

}  // namespace

std::string normalise_description(std::string_view description) {
    // Words are runs of letters and digits; everything else separates them.
    std::vector<token> tokens;
    token current;
    for (char c : description) {
        if (is_letter(c) || is_digit(c)) {
            current.text += lower(c);
            current.digits += is_digit(c);
        } else if (!current.text.empty()) {
            tokens.push_back(std::move(current));
            current = token{};
        }
    }
    if (!current.text.empty()) tokens.push_back(std::move(current));

    std::vector<bool> drop(tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) drop[i] = is_changing(tokens[i]);
    // A month name beside a number that goes is part of a date ("12 mar", "mar 2024"); beside a
    // word that stays ("7eleven mar") it stays too, so that a normalised text normalises to itself.
    const auto goes = [&](std::size_t i) { return tokens[i].digits > 0 && drop[i]; };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_month(tokens[i].text)) continue;
        const bool number_before = i > 0 && goes(i - 1);
        const bool number_after = i + 1 < tokens.size() && goes(i + 1);
        if (number_before || number_after) drop[i] = true;
    }
    std::string out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (drop[i]) continue;
        if (!out.empty()) out += ' ';
        out += tokens[i].text;
    }
    return out;
}

std::vector<std::string_view> description_words(std::string_view normalised) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < normalised.size()) {
        std::size_t end = normalised.find(' ', start);
        if (end == std::string_view::npos) end = normalised.size();
        if (end > start) words.push_back(normalised.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::string_view cut_for_learning(std::string_view normalised) {
    if (normalised.size() <= max_learned_description_bytes) return normalised;
    // Words are separated by one blank: cut at the last blank that keeps a whole word inside.
    const std::size_t blank = normalised.rfind(' ', max_learned_description_bytes);
    if (blank != std::string_view::npos && blank > 0) return normalised.substr(0, blank);
    // One word longer than the bound: cut it, never inside a UTF-8 sequence.
    std::size_t cut = max_learned_description_bytes;
    while (cut > 0 && (static_cast<unsigned char>(normalised[cut]) & 0xC0) == 0x80) --cut;
    return normalised.substr(0, cut);
}

std::string learned_description(std::string_view description) {
    std::string normalised = normalise_description(description);
    normalised.resize(cut_for_learning(normalised).size());
    return normalised;
}

}  // namespace lumvex
