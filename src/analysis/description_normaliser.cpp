#include "analysis/description_normaliser.h"

#include <array>
#include <bit>
#include <string>

#include "platform/plain_bytes.h"
#include "platform/plain_text.h"

namespace lumvex {
namespace {

// A byte of a letter beyond ASCII is part of a word too: descriptions hold plain text only.
constexpr bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// What each byte is in a word: 0 for a byte between words, else the byte the word holds (an ASCII
// capital lowered). One look-up a byte instead of a few comparisons.
constexpr std::array<unsigned char, 256> word_bytes = [] {
    std::array<unsigned char, 256> table{};
    for (int b = 1; b < 256; ++b) {
        const char c = static_cast<char>(b);
        if (is_letter(c) || is_digit(c)) table[static_cast<std::size_t>(b)] = static_cast<unsigned char>(lower(c));
    }
    return table;
}();

// The months' names and the short forms a bank writes: "jan" to "dec", "sept", and every whole
// name. Most words are no month: their length or first letter tells before any name is compared.
bool is_month(std::string_view w) {
    if (w.size() < 3 || w.size() > 9) return false;
    switch (w[0]) {
    case 'j': return w == "jan" || w == "jun" || w == "jul" || w == "january" || w == "june" || w == "july";
    case 'f': return w == "feb" || w == "february";
    case 'm': return w == "mar" || w == "may" || w == "march";
    case 'a': return w == "apr" || w == "aug" || w == "april" || w == "august";
    case 's': return w == "sep" || w == "sept" || w == "september";
    case 'o': return w == "oct" || w == "october";
    case 'n': return w == "nov" || w == "november";
    case 'd': return w == "dec" || w == "december";
    default: return false;
    }
}

// A word that changes from one statement to the next: any run of digits of its own (amounts,
// dates, card digits), a letters-and-digits code with two digits or more (references such as
// "ab12cd34", "12mar", "xx4587"), a short word with a digit in it, and a card mask ("xxxx").
bool is_changing(std::string_view word, std::size_t digits) {
    if (digits == 0) return word.size() >= 3 && word.find_first_not_of('x') == std::string_view::npos;
    if (digits == word.size()) return true;
    return digits >= 2 || word.size() <= 3;
}

// One word of the lowered text, starting at `at`: its end and its number of digits.
struct word_at {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t digits = 0;
    [[nodiscard]] bool empty() const { return begin == end; }
};

word_at next_word(std::string_view text, std::size_t at) {
    word_at w;
    while (at < text.size() && text[at] == ' ') ++at;
    w.begin = w.end = at;
    while (w.end < text.size() && text[w.end] != ' ') w.digits += is_digit(text[w.end++]);
    return w;
}

// A number that goes: a word with a digit that changes.
bool goes(std::string_view text, const word_at& w) {
    return !w.empty() && w.digits > 0 && is_changing(text.substr(w.begin, w.end - w.begin), w.digits);
}

// Words that join two names: "&" is no word and goes anyway.
constexpr std::array<std::string_view, 4> joining = {"and", "n", "en", "und"};

}  // namespace

void merchant_form(std::span<const std::string_view> words, std::string& out) {
    out.clear();
    for (auto word : words)
        if (!is_joining_word(word)) out += word;
}

std::span<const std::string_view> joining_words() { return joining; }

bool is_joining_word(std::string_view word) {
    for (auto j : joining)
        if (word == j) return true;
    return false;
}

// In out's own room (and a list of the words' places that each thread keeps): the words lowered
// into out one blank apart, then the ones that stay moved to its front, each judged with the
// words beside it. Only a text with capitals beyond ASCII takes other memory.
void normalise_description(std::string_view description, std::string& out) {
    // Words are runs of letters and digits; everything else separates them. Each byte gives at
    // most itself and a blank before it, so out is sized once (with room for the sixteen bytes
    // stored at once below) and written through a pointer.
    thread_local std::vector<word_at> words;
    words.clear();
    out.resize(description.size() * 2 + 16);
    char* const front = out.data();
    char* end = front;
    bool in_word = false;
    std::size_t begin = 0, digits = 0;  // of the word being read
    bool beyond_ascii = false;
    const auto start_word = [&] {
        if (end != front) *end++ = ' ';
        begin = static_cast<std::size_t>(end - front);
        digits = 0;
        in_word = true;
    };
    const auto end_word = [&] {
        words.push_back({begin, static_cast<std::size_t>(end - front), digits});
        in_word = false;
    };
    const char* at = description.data();
    const char* const stop = at + description.size();
#if defined(__SSE2__)
    // Sixteen bytes at a time: which are a word's, which digits, and the whole lowered at once;
    // then each run of a word's bytes is stored in one piece.
    for (; stop - at >= 16; at += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i capital = plain_bytes::in_range(x, 'A', 25);
        const __m128i digit = plain_bytes::in_range(x, '0', 9);
        const __m128i beyond = _mm_cmplt_epi8(x, _mm_setzero_si128());
        const __m128i letter = plain_bytes::in_range(_mm_or_si128(x, _mm_set1_epi8(0x20)), 'a', 25);
        const unsigned word_bits =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(letter, digit), beyond)));
        if (word_bits == 0) {
            if (in_word) end_word();
            continue;
        }
        const unsigned digit_bits = static_cast<unsigned>(_mm_movemask_epi8(digit));
        beyond_ascii |= _mm_movemask_epi8(beyond) != 0;
        alignas(16) char lowered[32];
        _mm_store_si128(reinterpret_cast<__m128i*>(lowered),
                        _mm_or_si128(x, _mm_and_si128(capital, _mm_set1_epi8(0x20))));
        _mm_store_si128(reinterpret_cast<__m128i*>(lowered + 16), _mm_setzero_si128());
        const unsigned other_bits = ~word_bits & 0xFFFFu;
        for (unsigned pos = 0; pos < 16;) {
            if (!in_word) {
                const unsigned ahead = word_bits >> pos;
                if (ahead == 0) break;
                pos += static_cast<unsigned>(__builtin_ctz(ahead));
                start_word();
            }
            // The run of the word's bytes from pos: up to the next byte between words, or the end.
            const unsigned run = static_cast<unsigned>(__builtin_ctz((other_bits | 0x10000u) >> pos));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(end), _mm_loadu_si128(reinterpret_cast<const __m128i*>(lowered + pos)));
            digits += static_cast<std::size_t>(std::popcount((digit_bits >> pos) & ((1u << run) - 1)));
            end += run;
            pos += run;
            if (pos < 16) end_word();
        }
    }
#endif
    for (; at < stop; ++at) {
        const unsigned char b = word_bytes[static_cast<unsigned char>(*at)];
        if (b == 0) {
            if (in_word) end_word();
            continue;
        }
        if (!in_word) start_word();
        *end++ = static_cast<char>(b);
        digits += static_cast<unsigned char>(b - '0') < 10;
        beyond_ascii |= b >= 0x80;
    }
    if (in_word) end_word();
    out.resize(static_cast<std::size_t>(end - front));
    // A description typed by hand may hold capitals beyond ASCII (a bank's come lowered); lowered,
    // its words are found again.
    if (beyond_ascii && may_hold_capitals_beyond_ascii(out))
        if (std::string lowered = lower_case(out); lowered != out) {
            out = std::move(lowered);
            words.clear();
            for (word_at w = next_word(out, 0); !w.empty(); w = next_word(out, w.end)) words.push_back(w);
        }
    const std::string_view text = out;
    std::size_t kept = 0;  // the front of out that holds the words kept so far
    bool before_goes = false;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const word_at& w = words[k];
        const std::string_view word = text.substr(w.begin, w.end - w.begin);
        bool drop = is_changing(word, w.digits);
        // A month name beside a number that goes is part of a date ("12 mar", "mar 2024"); beside
        // a word that stays ("7eleven mar") it stays too, so that a normalised text normalises
        // to itself.
        if (!drop && is_month(word)) drop = before_goes || (k + 1 < words.size() && goes(text, words[k + 1]));
        before_goes = w.digits > 0 && drop;
        if (!drop) {
            if (kept > 0) out[kept++] = ' ';
            // Moved forward within out once a word before it went: the kept front never reaches
            // the word being read. Until then each word is in its place already.
            if (kept == w.begin)
                kept = w.end;
            else
                for (std::size_t i = w.begin; i < w.end; ++i) out[kept++] = out[i];
        }
    }
    out.resize(kept);
}

std::string normalise_description(std::string_view description) {
    std::string out;
    normalise_description(description, out);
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

void learned_description(std::string_view description, std::string& out) {
    normalise_description(description, out);
    out.resize(cut_for_learning(out).size());
}

std::string learned_description(std::string_view description) {
    std::string out;
    learned_description(description, out);
    return out;
}

}  // namespace lumvex
