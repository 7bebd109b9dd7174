#include "platform/ini_file.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <unordered_map>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/locations.h"
#include "platform/regional.h"
#include "platform/safe_file.h"

namespace lumvex {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

bool has_line_break(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool is_comment(std::string_view trimmed_line) {
    return !trimmed_line.empty() && (trimmed_line.front() == ';' || trimmed_line.front() == '#');
}

// Refuses what would not read back as the same section, key and value.
void check_entry(std::string_view section, std::string_view key, std::string_view value) {
    if (has_line_break(section) || has_line_break(key) || has_line_break(value))
        throw error("A setting may not hold a line break");
    if (section.find(']') != std::string_view::npos || trim(section) != section)
        throw error("'" + std::string(section) + "' is not a valid settings section name");
    if (key.empty() || trim(key) != key || key.find('=') != std::string_view::npos || key.front() == '[' ||
        is_comment(key))
        throw error("'" + std::string(key) + "' is not a valid settings key");
}

enum class read_result { ok, missing, failed };

read_result read_whole_file(const std::string& path, std::string& content) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return (errno == ENOENT || errno == ENOTDIR) ? read_result::missing : read_result::failed;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return read_result::failed;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return read_result::failed;
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return read_result::ok;
}

}  // namespace

ini_file::ini_file(std::string path) : path_(std::move(path)) {}

ini_file ini_file::open(const std::string& path) {
    std::string content;
    switch (read_whole_file(path, content)) {
    case read_result::ok:
        return parse(path, content);
    case read_result::missing:
        return ini_file(path);
    case read_result::failed:
        break;
    }
    ini_file doc(path);
    doc.unreadable_ = true;
    return doc;
}

ini_file ini_file::parse(std::string path, std::string_view text) {
    ini_file doc(std::move(path));
    section* current = nullptr;
    // Sections by their lower-case name, so that a file of many sections parses in linear time.
    std::unordered_map<std::string, std::size_t> index;
    std::string key;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Every carriage return before the line feed ends the line, so that "\r\r\n" (a file
        // converted twice) reads the same after it has been written back with plain line feeds.
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        const std::string_view trimmed = trim(line);
        if (!trimmed.empty() && trimmed.front() == '[') {
            const auto close = trimmed.rfind(']');
            if (close != std::string_view::npos) {
                const std::string_view name = trim(trimmed.substr(1, close - 1));
                key.assign(name);
                for (char& c : key) c = lower(c);
                const auto [at, added] = index.try_emplace(key, doc.sections_.size());
                if (added) doc.sections_.push_back({std::string(name), {}});
                current = &doc.sections_[at->second];
                continue;
            }
        }
        if (!current) {
            doc.preamble_.emplace_back(line);
            continue;
        }
        if (trimmed.empty() || is_comment(trimmed)) continue;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        current->entries.emplace_back(std::string(trim(line.substr(0, eq))), std::string(line.substr(eq + 1)));
    }
    return doc;
}

ini_file::section* ini_file::find_section(std::string_view name) {
    for (auto& s : sections_)
        if (same_name(s.name, name)) return &s;
    return nullptr;
}

const ini_file::section* ini_file::find_section(std::string_view name) const {
    for (const auto& s : sections_)
        if (same_name(s.name, name)) return &s;
    return nullptr;
}

bool ini_file::section_exists(std::string_view section) const { return find_section(section) != nullptr; }

std::vector<std::string> ini_file::section_names() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const auto& s : sections_) names.push_back(s.name);
    return names;
}

std::vector<ini_file::entry> ini_file::section_entries(std::string_view section) const {
    if (const auto* s = find_section(section)) return s->entries;
    return {};
}

std::optional<std::string> ini_file::find(std::string_view section, std::string_view key) const {
    if (const auto* s = find_section(section))
        for (const auto& [k, v] : s->entries)
            if (same_name(k, key)) return v;
    return std::nullopt;
}

std::string ini_file::read_string(std::string_view section, std::string_view key,
                                  std::string_view default_value) const {
    if (auto v = find(section, key)) return std::move(*v);
    return std::string(default_value);
}

int ini_file::read_integer(std::string_view section, std::string_view key, int default_value) const {
    if (auto v = find(section, key))
        if (auto n = try_parse_int(*v)) return *n;
    return default_value;
}

double ini_file::read_float(std::string_view section, std::string_view key, double default_value) const {
    if (auto v = find(section, key))
        if (auto n = try_parse_float(*v, regional().decimal_separator)) return *n;
    return default_value;
}

double ini_file::read_date(std::string_view section, std::string_view key, double default_value) const {
    if (auto v = find(section, key))
        if (auto d = parse_short_date(*v)) return *d;
    return default_value;
}

void ini_file::write_string(std::string_view section, std::string_view key, std::string_view value) {
    check_entry(section, key, value);
    auto* s = find_section(section);
    if (!s) {
        sections_.push_back({std::string(section), {}});
        s = &sections_.back();
    }
    for (auto& [k, v] : s->entries) {
        if (same_name(k, key)) {
            v.assign(value);
            return;
        }
    }
    s->entries.emplace_back(std::string(key), std::string(value));
}

void ini_file::write_integer(std::string_view section, std::string_view key, int value) {
    char buffer[16];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    write_string(section, key, std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)));
}

void ini_file::write_float(std::string_view section, std::string_view key, double value) {
    write_string(section, key, format_general(value, regional().decimal_separator));
}

void ini_file::write_date(std::string_view section, std::string_view key, double day_number) {
    write_string(section, key, format_short_date(day_number));
}

void ini_file::erase_section(std::string_view section) {
    std::erase_if(sections_, [&](const struct section& s) { return same_name(s.name, section); });
}

std::string ini_file::text() const {
    std::string out;
    for (const auto& line : preamble_) {
        out += line;
        out += '\n';
    }
    bool first = true;
    for (const auto& s : sections_) {
        if (!first) out += '\n';
        first = false;
        out += '[';
        out += s.name;
        out += "]\n";
        for (const auto& [k, v] : s.entries) {
            out += k;
            out += '=';
            out += v;
            out += '\n';
        }
    }
    return out;
}

void ini_file::commit() const {
    if (unreadable_) throw write_error(path_);
    prepare_settings_write(path_);
    replace_file(path_, text());
}

}  // namespace lumvex
