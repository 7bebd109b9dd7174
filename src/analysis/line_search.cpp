#include "analysis/line_search.h"

#include <algorithm>
#include <string.h>

namespace lumvex {

void append_search_lower(std::string_view text, std::string& out) {
    const std::size_t at = out.size();
    out.append(text);
    for (auto c = out.begin() + static_cast<std::ptrdiff_t>(at); c != out.end(); ++c)
        if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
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
}

void line_search_index::rebuild(const bank_statement& statement) {
    clear();
    const auto& lines = statement.lines();
    std::size_t bytes = 0;
    for (const statement_line& line : lines)
        bytes += line.description().size() + line.comment_view().size() + line.line_category().name().size() + 3;
    // The texts copied as they are, then lowered in one pass over the whole buffer.
    text_.resize(bytes);
    record_start_.resize(lines.size());
    line_of_record_.resize(lines.size());
    record_of_line_.resize(lines.size());
    char* at = text_.data();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        record_start_[i] = static_cast<std::uint64_t>(at - text_.data());
        line_of_record_[i] = record_of_line_[i] = static_cast<int>(i);
        for (const std::string_view field :
             {lines[i].description(), lines[i].comment_view(), lines[i].line_category().name()}) {
            at = std::copy(field.begin(), field.end(), at);
            *at++ = separator;
        }
    }
    for (char& c : text_) c = static_cast<char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 'a' - 'A' : 0));
}

void line_search_index::append_record(const statement_line& line, std::string& out) {
    for (const std::string_view field : {line.description(), line.comment_view(), line.line_category().name()}) {
        append_search_lower(field, out);
        out += separator;
    }
}

void line_search_index::append(const statement_line& line, int index) {
    record_start_.push_back(text_.size());
    line_of_record_.push_back(index);
    append_record(line, text_);
}

std::string_view line_search_index::record(int line) const {
    const auto k = static_cast<std::size_t>(record_of_line_[static_cast<std::size_t>(line)]);
    const std::size_t end = k + 1 < record_start_.size() ? record_start_[k + 1] : text_.size();
    return std::string_view(text_).substr(record_start_[k], end - record_start_[k]);
}

bool line_search_index::holds(int line, std::string_view needle) const {
    return record(line).find(needle) != std::string_view::npos;
}

void line_search_index::line_changed(const bank_statement& statement, int index) {
    const statement_line& line = statement.line_at(index);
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
    const auto k = static_cast<std::size_t>(record_of_line_[static_cast<std::size_t>(index)]);
    line_of_record_[k] = -1;
    dead_bytes_ += old.size();
    record_of_line_[static_cast<std::size_t>(index)] = static_cast<int>(record_start_.size());
    append(line, index);
    in_line_order_ = false;
    compact();
}

void line_search_index::line_inserted(const bank_statement& statement, int index) {
    for (int& line : line_of_record_)
        if (line >= index) ++line;
    record_of_line_.insert(record_of_line_.begin() + index, static_cast<int>(record_start_.size()));
    if (static_cast<std::size_t>(index) + 1 < record_of_line_.size()) in_line_order_ = false;
    append(statement.line_at(index), index);
    compact();
}

void line_search_index::line_removed(int index) {
    const auto k = static_cast<std::size_t>(record_of_line_[static_cast<std::size_t>(index)]);
    dead_bytes_ += record(index).size();
    line_of_record_[k] = -1;
    record_of_line_.erase(record_of_line_.begin() + index);
    for (int& line : line_of_record_)
        if (line > index) --line;
    compact();
}

// Once the dead bytes are half the buffer, the live records are written again in line order.
void line_search_index::compact() {
    if (dead_bytes_ * 2 < text_.size() + 4096) return;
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
    line_of_record_.resize(record_of_line_.size());
    for (std::size_t line = 0; line < record_of_line_.size(); ++line) {
        line_of_record_[line] = static_cast<int>(line);
        record_of_line_[line] = static_cast<int>(line);
    }
    dead_bytes_ = 0;
    in_line_order_ = true;
}

std::vector<int> line_search_index::matches(std::string_view needle) const {
    std::vector<int> out;
    if (needle.empty()) {
        out.resize(record_of_line_.size());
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
        if (line_of_record_[k] >= 0) out.push_back(line_of_record_[k]);
        at = k + 1 < records ? begin + record_start_[k + 1] : end;
    }
    if (!in_line_order_) std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> line_search_index::matches(std::string_view needle, const std::vector<int>& within) const {
    std::vector<int> out;
    for (const int line : within)
        if (holds(line, needle)) out.push_back(line);
    return out;
}

}  // namespace lumvex
