#include "analysis/line_search.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/normalizer2.h>

#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumvex {
namespace {

char ascii_lower(char c) { return static_cast<char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 'a' - 'A' : 0)); }

void append_ascii_lower(std::string_view text, std::string& out) {
    const std::size_t at = out.size();
    out.append(text);
    for (auto c = out.begin() + static_cast<std::ptrdiff_t>(at); c != out.end(); ++c) *c = ascii_lower(*c);
}

// Full case folding, then composition where the folded text is not composed already; the
// folding's own buffer is kept for the next text of the thread.
void append_folded(std::string_view text, std::string& out) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return append_ascii_lower(text, out);
    thread_local std::string folded;
    folded.clear();
    UErrorCode status = U_ZERO_ERROR;
    icu::StringByteSink<std::string> fold_sink(&folded, static_cast<std::int32_t>(text.size()));
    icu::CaseMap::utf8Fold(U_FOLD_CASE_DEFAULT, icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())),
                           fold_sink, nullptr, status);
    if (U_FAILURE(status)) return append_ascii_lower(text, out);
    // "İ" folds to "i" with a combining dot above; the dot goes, so that "İZMİR" finds "İzmir" and
    // "izmir" finds both.
    for (std::size_t dot = folded.find("i\xCC\x87"); dot != std::string::npos; dot = folded.find("i\xCC\x87", dot + 1))
        folded.erase(dot + 1, 2);
    const icu::Normalizer2* const nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status) && !nfc->isNormalizedUTF8(folded, status) && U_SUCCESS(status)) {
        const std::size_t at = out.size();
        icu::StringByteSink<std::string> composed(&out);
        nfc->normalizeUTF8(0, folded, composed, nullptr, status);
        if (U_SUCCESS(status)) return;
        out.resize(at);
    }
    out += folded;
}

bool beyond_ascii(std::string_view text) {
    unsigned char all = 0;
    for (const char c : text) all |= static_cast<unsigned char>(c);
    return all >= 0x80;
}

// The search's form of each code point below U+0300 (the Latin letters with their accents, which
// most accounts hold beyond ASCII), made once by append_folded. No combining mark lies below
// U+0300 and none of these forms begins with one, so a text of them folds code point by code
// point, without a call into ICU per text.
constexpr UChar32 latin_end = 0x300;

struct latin_folds {
    std::array<std::array<char, 4>, latin_end> bytes{};
    std::array<std::uint8_t, latin_end> size{};
};

const latin_folds& latin() {
    static const latin_folds table = [] {
        latin_folds t;
        std::string folded;
        for (UChar32 c = 0; c < latin_end; ++c) {
            folded.clear();
            char utf8[4];
            std::int32_t n = 0;
            U8_APPEND_UNSAFE(reinterpret_cast<std::uint8_t*>(utf8), n, c);
            append_folded(std::string_view(utf8, static_cast<std::size_t>(n)), folded);
            const std::size_t k = std::min(folded.size(), t.bytes[0].size());
            std::copy_n(folded.begin(), k, t.bytes[static_cast<std::size_t>(c)].begin());
            t.size[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(folded.size() <= 4 ? k : 0xFF);
        }
        return t;
    }();
    return table;
}

// The search's form of text when every code point of it lies below U+0300; false, with out as it
// was, for any other text (and for bytes that are no UTF-8 but 0xFF, the records' separator),
// which append_folded then takes.
bool append_latin_folded(std::string_view text, std::string& out) {
    const latin_folds& table = latin();
    const std::size_t at = out.size();
    out.resize(at + text.size() * 2);  // a code point of two bytes folds to at most four
    char* w = out.data() + at;
    const auto* const s = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        if (s[i] < 0x80 || s[i] == 0xFF) {  // 0xFF is no UTF-8 and stays, as ICU leaves it
            *w++ = ascii_lower(static_cast<char>(s[i++]));
            continue;
        }
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        if (c < 0 || c >= latin_end || table.size[static_cast<std::size_t>(c)] == 0xFF) {
            out.resize(at);
            return false;
        }
        const auto k = static_cast<std::size_t>(table.size[static_cast<std::size_t>(c)]);
        std::copy_n(table.bytes[static_cast<std::size_t>(c)].begin(), k, w);
        w += k;
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
    return true;
}

// The first byte from p on that lies beyond ASCII and is no separator (0xFF), or end: bit 7 of
// b & (b + 1) is set for the bytes 0x80 to 0xFE and for no other. Sixteen bytes at a time where
// the processor allows (SSE2 is part of every x86-64).
const char* next_wide(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i ones = _mm_set1_epi8(1);
    for (; end - p >= 16; p += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(x, _mm_add_epi8(x, ones))));
        if (mask != 0) return p + std::countr_zero(mask);
    }
#endif
    for (; p < end; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if ((b & static_cast<unsigned char>(b + 1) & 0x80) != 0) return p;
    }
    return end;
}

}  // namespace

void append_search_lower(std::string_view text, std::string& out) {
    if (!beyond_ascii(text))
        append_ascii_lower(text, out);
    else if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) ||
             !append_latin_folded(text, out))
        append_folded(text, out);
}

std::string search_lower(std::string_view text) {
    std::string out;
    append_search_lower(text, out);
    return out;
}

void line_search_index::clear() {
    text_.clear();
    record_start_.clear();
    line_of_record_.clear();
    record_of_line_.clear();
    dead_bytes_ = 0;
    in_line_order_ = true;
    name_of_line_.clear();
    name_of_text_.clear();
    names_.clear();
    folded_names_.clear();
}

std::uint32_t line_search_index::name_number(std::string_view name) {
    const int found = name_of_text_.find(name);
    if (found >= 0) return static_cast<std::uint32_t>(found);
    names_.emplace_back(name);
    folded_names_.push_back(search_lower(name));
    return static_cast<std::uint32_t>(name_of_text_.find_or_add(names_.back()).first);
}

std::vector<char> line_search_index::names_holding(std::string_view needle) const {
    std::vector<char> holding(folded_names_.size());
    bool any = false;
    for (std::size_t n = 0; n < folded_names_.size(); ++n)
        any |= holding[n] = folded_names_[n].find(needle) != std::string::npos;
    if (!any) holding.clear();
    return holding;
}

void line_search_index::rebuild(const bank_statement& statement) {
    clear();
    const auto& lines = statement.lines();
    std::size_t bytes = 0;
    for (const statement_line& line : lines) bytes += line.description().size() + line.comment_view().size() + 2;
    text_.reserve(bytes + bytes / 128 + 4096);
    text_.resize(bytes);
    record_start_.reserve(room_for_lines(lines.size()));
    record_start_.resize(lines.size());
    name_of_line_.reserve(room_for_lines(lines.size()));
    name_of_line_.resize(lines.size());
    // The texts copied as they are, then lowered in one pass over the whole buffer that also
    // tells whether any byte lies beyond ASCII (the separator aside); only then are the lines
    // that hold such bytes folded, in their own room where the folded text fits it.
    char* at = text_.data();
    std::string_view last_name;
    std::uint32_t last_number = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        record_start_[i] = static_cast<std::uint64_t>(at - text_.data());
        for (const std::string_view field : {lines[i].description(), lines[i].comment_view()}) {
            at = std::copy(field.begin(), field.end(), at);
            *at++ = separator;
        }
        const std::string_view name = lines[i].line_category().name();
        if (i == 0 || name != last_name) {
            last_name = name;
            last_number = name_number(name);
        }
        name_of_line_[i] = last_number;
    }
    unsigned char wide = 0;  // as next_wide tells them
    for (char& c : text_) {
        const auto b = static_cast<unsigned char>(c);
        wide |= static_cast<unsigned char>(b & static_cast<unsigned char>(b + 1));
        c = ascii_lower(c);
    }
    if ((wide & 0x80) == 0) return;
    // The records that hold such a byte, found as the search finds its matches: one scan of the
    // buffer, going on at the next record after each.
    std::vector<int> beyond;
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    std::size_t k = 0;
    for (const char* p = next_wide(begin, end); p != end;) {
        const auto offset = static_cast<std::uint64_t>(p - begin);
        while (k + 1 < record_start_.size() && record_start_[k + 1] <= offset) ++k;
        beyond.push_back(static_cast<int>(k));
        if (k + 1 >= record_start_.size()) break;
        p = next_wide(begin + record_start_[k + 1], end);
    }
    bool grown = false;
    for (const int line : beyond) {
        // Folded from the record's own bytes, lowered already, which folding takes as it takes the
        // line's texts: it changes code points one by one, and the separators are no UTF-8.
        const std::string_view old = record(line);
        scratch_.clear();
        if (!append_latin_folded(old, scratch_)) {
            for (std::size_t piece = 0; piece < old.size();) {
                const std::size_t end = std::min(old.find(separator, piece), old.size());
                append_search_lower(old.substr(piece, end - piece), scratch_);
                if (end < old.size()) scratch_ += separator;
                piece = end + 1;
            }
        }
        if (scratch_.size() > old.size()) {
            grown = true;
            break;
        }
        char* const place = text_.data() + (old.data() - text_.data());
        std::copy(scratch_.begin(), scratch_.end(), place);
        std::fill(place + scratch_.size(), place + old.size(), separator);  // matched by no search
    }
    if (!grown) return;
    // A folded text longer than its own (such as "İ", which folds to "i" and a dot): every record
    // written again, in line order.
    text_.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        record_start_[i] = text_.size();
        append_record(lines[i], text_);
    }
}

void line_search_index::append_record(const statement_line& line, std::string& out) {
    for (const std::string_view field : {line.description(), line.comment_view()}) {
        append_search_lower(field, out);
        out += separator;
    }
}

void line_search_index::append(const statement_line& line, int index) {
    record_start_.push_back(text_.size());
    if (!in_line_order_) line_of_record_.push_back(index);
    append_record(line, text_);
}

std::string_view line_search_index::record(int line) const {
    const auto k = static_cast<std::size_t>(record_of(line));
    const std::size_t end = k + 1 < record_start_.size() ? record_start_[k + 1] : text_.size();
    return std::string_view(text_).substr(record_start_[k], end - record_start_[k]);
}

void line_search_index::leave_line_order() {
    if (!in_line_order_) return;
    record_of_line_.resize(name_of_line_.size());
    line_of_record_.resize(record_start_.size());
    for (std::size_t i = 0; i < record_of_line_.size(); ++i) record_of_line_[i] = static_cast<int>(i);
    for (std::size_t k = 0; k < line_of_record_.size(); ++k) line_of_record_[k] = static_cast<int>(k);
    in_line_order_ = false;
}

bool line_search_index::holds(int line, std::string_view needle) const {
    return record(line).find(needle) != std::string_view::npos ||
           folded_names_[name_of_line_[static_cast<std::size_t>(line)]].find(needle) != std::string::npos;
}

void line_search_index::line_changed(const bank_statement& statement, int index) {
    const statement_line& line = statement.line_at(index);
    name_of_line_[static_cast<std::size_t>(index)] = name_number(line.line_category().name());
    scratch_.clear();
    append_record(line, scratch_);
    const std::string_view old = record(index);
    if (scratch_.size() <= old.size()) {
        // In its own room; what is left over becomes separators, which no search matches.
        char* at = text_.data() + (old.data() - text_.data());
        std::copy(scratch_.begin(), scratch_.end(), at);
        std::fill(at + scratch_.size(), at + old.size(), separator);
        return;
    }
    leave_line_order();
    const auto k = static_cast<std::size_t>(record_of_line_[static_cast<std::size_t>(index)]);
    line_of_record_[k] = -1;
    dead_bytes_ += old.size();
    record_of_line_[static_cast<std::size_t>(index)] = static_cast<int>(record_start_.size());
    append(line, index);
    compact();
}

void line_search_index::line_inserted(const bank_statement& statement, int index) {
    const statement_line& line = statement.line_at(index);
    // A line added at the end keeps the records in line order.
    if (static_cast<std::size_t>(index) < name_of_line_.size()) leave_line_order();
    name_of_line_.insert(name_of_line_.begin() + index, name_number(line.line_category().name()));
    if (!in_line_order_) {
        for (int& at : line_of_record_)
            if (at >= index) ++at;
        record_of_line_.insert(record_of_line_.begin() + index, static_cast<int>(record_start_.size()));
    }
    append(line, index);
    compact();
}

void line_search_index::line_removed(int index) {
    leave_line_order();
    const auto k = static_cast<std::size_t>(record_of_line_[static_cast<std::size_t>(index)]);
    dead_bytes_ += record(index).size();
    line_of_record_[k] = -1;
    record_of_line_.erase(record_of_line_.begin() + index);
    name_of_line_.erase(name_of_line_.begin() + index);
    for (int& line : line_of_record_)
        if (line > index) --line;
    compact();
}

// Once the dead bytes are half the buffer, the live records are written again in line order.
void line_search_index::compact() {
    if (in_line_order_ || dead_bytes_ * 2 < text_.size() + 4096) return;
    std::string text;
    text.reserve(text_.size() - dead_bytes_);
    std::vector<std::uint64_t> starts;
    starts.reserve(record_of_line_.size());
    for (std::size_t line = 0; line < record_of_line_.size(); ++line) {
        const std::string_view r = record(static_cast<int>(line));
        starts.push_back(text.size());
        text.append(r);
    }
    text_ = std::move(text);
    record_start_ = std::move(starts);
    std::vector<int>().swap(line_of_record_);
    std::vector<int>().swap(record_of_line_);
    dead_bytes_ = 0;
    in_line_order_ = true;
}

std::vector<int> line_search_index::matches(std::string_view needle) const {
    std::vector<int> out;
    if (needle.empty()) {
        out.resize(name_of_line_.size());
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int>(i);
        return out;
    }
    // One scan of the whole buffer; after a hit the search goes on at the next record.
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    const char* at = begin;
    std::size_t k = 0;
    const std::size_t records = record_start_.size();
    while (at < end) {
        const void* hit = memmem(at, static_cast<std::size_t>(end - at), needle.data(), needle.size());
        if (!hit) break;
        const auto offset = static_cast<std::uint64_t>(static_cast<const char*>(hit) - begin);
        while (k + 1 < records && record_start_[k + 1] <= offset) ++k;
        if (const int line = line_of(k); line >= 0) out.push_back(line);
        at = k + 1 < records ? begin + record_start_[k + 1] : end;
    }
    if (!in_line_order_) std::sort(out.begin(), out.end());
    // The lines of a name that holds needle join them, in line order.
    const std::vector<char> named = names_holding(needle);
    if (named.empty()) return out;
    std::vector<int> all;
    std::size_t next = 0;
    for (std::size_t line = 0; line < name_of_line_.size(); ++line) {
        const bool found = next < out.size() && out[next] == static_cast<int>(line);
        if (found) ++next;
        if (found || named[name_of_line_[line]]) all.push_back(static_cast<int>(line));
    }
    return all;
}

std::vector<int> line_search_index::matches(std::string_view needle, const std::vector<int>& within) const {
    std::vector<int> out;
    for (const int line : within)
        if (holds(line, needle)) out.push_back(line);
    return out;
}

}  // namespace lumvex
