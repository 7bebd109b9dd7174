#include "platform/ini_file.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/read_file.h"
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

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lower(c);
    return out;
}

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
    if (has_line_break(section) || has_line_break(key) || has_line_break(value)) throw setting_line_break_error();
    if (section.find(']') != std::string_view::npos || trim(section) != section)
        throw invalid_section_name_error(section);
    if (key.empty() || trim(key) != key || key.find('=') != std::string_view::npos || key.front() == '[' ||
        is_comment(key))
        throw invalid_settings_key_error(key);
}

// The readings of the live read scope, by path; none outside a scope.
std::unique_ptr<std::unordered_map<std::string, std::shared_ptr<const ini_file>>> scope_readings;

// The first CR or LF from position from, or npos: a plain loop, since find_first_of searches its
// set once per byte.
std::size_t next_line_end(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i)
        if (text[i] == '\n' || text[i] == '\r') return i;
    return std::string_view::npos;
}

// A section large enough that its keys are looked up through an index.
constexpr std::size_t indexed_from = 32;

enum class read_result { ok, missing, unopenable };

read_result read_settings_file(const std::string& path, std::string& content) {
    // A line's offsets are 32-bit; a settings file beyond that is no settings file, and is never
    // replaced by what could be made of it. Nor is a device, a pipe or a folder in its place.
    try {
        constexpr read_bound bound{0xffff'ffffu, too_large_settings_error};
        return read_bounded(path, bound, content) == read_status::missing ? read_result::missing : read_result::ok;
    } catch (const read_failure&) {
        throw;
    } catch (const error&) {
        return read_result::unopenable;
    }
}

}  // namespace

ini_file::ini_file(std::string path) : path_(std::move(path)) { blocks_.emplace_back(); }
ini_file::ini_file(ini_file&&) noexcept = default;
ini_file& ini_file::operator=(ini_file&&) noexcept = default;
ini_file::~ini_file() = default;

ini_file ini_file::open(const std::string& path) {
    std::string content;
    switch (read_settings_file(path, content)) {
    case read_result::ok: return parse(path, content);
    case read_result::missing: {
        ini_file doc(path);
        doc.missing_ = true;
        return doc;
    }
    case read_result::unopenable: break;
    }
    ini_file doc(path);
    doc.unreadable_ = true;
    return doc;
}

ini_file::read_scope::read_scope() : outer_(!scope_readings) {
    if (outer_) scope_readings = std::make_unique<std::unordered_map<std::string, std::shared_ptr<const ini_file>>>();
}

ini_file::read_scope::~read_scope() {
    if (outer_) scope_readings.reset();
}

std::shared_ptr<const ini_file> ini_file::shared(const std::string& path) {
    if (!scope_readings) return std::make_shared<const ini_file>(open(path));
    auto& reading = (*scope_readings)[path];
    if (!reading) reading = std::make_shared<const ini_file>(open(path));
    return reading;
}

void ini_file::update(const std::string& path, const std::function<void(ini_file&)>& change) {
    // The settings folder is made first, so that the lock file has a place beside the file.
    prepare_settings_write(path);
    const file_lock lock(path);
    ini_file doc = open(path);
    change(doc);
    if (doc.changed_ || doc.missing_ || doc.unreadable_) doc.commit();
}

ini_file ini_file::parse(std::string path, std::string_view text) {
    ini_file doc(std::move(path));
    // A UTF-8 byte-order mark (an editor's) is no part of the first line, and goes back on write.
    static constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (text.starts_with(byte_order_mark)) {
        doc.byte_order_mark_ = true;
        text.remove_prefix(byte_order_mark.size());
    }
    // Room for every section at once: a file of a million sections otherwise spends its time
    // moving what it has read.
    std::size_t headers = text.starts_with('[') ? 1 : 0;
    for (std::size_t at = next_line_end(text, 0); at != std::string_view::npos; at = next_line_end(text, at + 1))
        if (at + 1 < text.size() && text[at + 1] == '[') ++headers;
    doc.blocks_.reserve(headers + 1);
    doc.sections_.reserve(headers);
    doc.index_.reserve(headers);
    bool end_seen = false;
    std::size_t start = 0;
    while (start < text.size()) {
        // A line ends at LF, CR LF or a lone CR.
        std::size_t stop = next_line_end(text, start);
        line l;
        if (stop == std::string_view::npos) {
            stop = text.size();
            l.end = line_end::none;
            l.bytes.assign(text.substr(start));
            start = stop;
        } else {
            l.bytes.assign(text.substr(start, stop - start));
            if (text[stop] == '\n') {
                l.end = line_end::lf;
                start = stop + 1;
            } else if (stop + 1 < text.size() && text[stop + 1] == '\n') {
                l.end = line_end::crlf;
                start = stop + 2;
            } else {
                l.end = line_end::cr;
                start = stop + 1;
            }
            if (!end_seen) doc.default_end_ = l.end;
            end_seen = true;
        }

        const std::string_view bytes = l.bytes;
        const std::string_view trimmed = trim(bytes);
        if (!trimmed.empty() && trimmed.front() == '[') {
            const auto close = trimmed.rfind(']');
            if (close != std::string_view::npos) {
                const std::string_view name = trim(trimmed.substr(1, close - 1));
                std::string key = lowered(name);
                const auto found = doc.index_.find(key);
                const std::size_t id =
                    found != doc.index_.end() ? found->second : doc.add_section(name, std::move(key));
                block b;
                b.header = std::move(l);
                b.has_header = true;
                b.section = id;
                doc.sections_[id].blocks.push_back(doc.blocks_.size());
                doc.blocks_.push_back(std::move(b));
                continue;
            }
        }
        block& current = doc.blocks_.back();
        if (trimmed.empty()) {
            l.kind = line_kind::blank;
        } else if (current.has_header && !is_comment(trimmed)) {
            const auto eq = bytes.find('=');
            if (eq != std::string_view::npos) {
                const std::string_view key = trim(bytes.substr(0, eq));
                l.kind = line_kind::entry;
                l.key_at = static_cast<std::uint32_t>(key.data() - bytes.data());
                l.key_size = static_cast<std::uint32_t>(key.size());
                l.value_at = static_cast<std::uint32_t>(eq + 1);
            }
        }
        current.lines.push_back(std::move(l));
    }
    return doc;
}

std::size_t ini_file::add_section(std::string_view name, std::string lower_name) {
    const std::size_t id = sections_.size();
    sections_.push_back({std::string(name), {}, nullptr});
    index_.emplace(std::move(lower_name), id);
    return id;
}

std::optional<std::size_t> ini_file::section_id(std::string_view name) const {
    // A header's name stands without the blanks around it, so a name given with them (the value
    // of "Name_1 = Investment_1") finds the same section.
    const auto found = index_.find(lowered(trim(name)));
    if (found == index_.end()) return std::nullopt;
    return found->second;
}

const ini_file::section* ini_file::find_section(std::string_view name) const {
    const auto id = section_id(name);
    if (!id) return nullptr;
    for (const std::size_t b : sections_[*id].blocks)
        if (!blocks_[b].erased) return &sections_[*id];
    return nullptr;
}

std::optional<ini_file::place> ini_file::locate(std::size_t id, std::string_view key) const {
    struct section& s = sections_[id];
    if (!s.keys) {
        std::size_t count = 0;
        for (const std::size_t b : s.blocks)
            if (!blocks_[b].erased) count += blocks_[b].lines.size();
        if (count >= indexed_from) {
            s.keys = std::make_unique<std::unordered_map<std::string, place>>();
            for (const std::size_t b : s.blocks) {
                if (blocks_[b].erased) continue;
                const auto& lines = blocks_[b].lines;
                for (std::size_t i = 0; i < lines.size(); ++i)
                    if (lines[i].kind == line_kind::entry) s.keys->try_emplace(lowered(lines[i].key()), b, i);
            }
        }
    }
    if (s.keys) {
        const auto found = s.keys->find(lowered(key));
        if (found == s.keys->end()) return std::nullopt;
        return found->second;
    }
    for (const std::size_t b : s.blocks) {
        if (blocks_[b].erased) continue;
        const auto& lines = blocks_[b].lines;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].kind == line_kind::entry && same_name(lines[i].key(), key)) return place{b, i};
    }
    return std::nullopt;
}

bool ini_file::section_exists(std::string_view section) const { return find_section(section) != nullptr; }

std::vector<std::string> ini_file::section_names() const {
    std::vector<std::string> names;
    std::vector<bool> named(sections_.size());
    for (const auto& b : blocks_) {
        if (!b.has_header || b.erased || named[b.section]) continue;
        named[b.section] = true;
        names.push_back(sections_[b.section].name);
    }
    return names;
}

std::vector<ini_file::entry> ini_file::section_entries(std::string_view section) const {
    std::vector<entry> out;
    const auto id = section_id(section);
    if (!id) return out;
    for (const std::size_t b : sections_[*id].blocks) {
        if (blocks_[b].erased) continue;
        for (const auto& l : blocks_[b].lines)
            if (l.kind == line_kind::entry) out.emplace_back(std::string(l.key()), std::string(l.value()));
    }
    return out;
}

std::optional<std::string> ini_file::find(std::string_view section, std::string_view key) const {
    const auto id = section_id(section);
    if (!id) return std::nullopt;
    const auto at = locate(*id, key);
    if (!at) return std::nullopt;
    return std::string(blocks_[at->first].lines[at->second].value());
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
        if (auto n = try_parse_setting_float(*v, regional().decimal_separator)) return *n;
    return default_value;
}

double ini_file::read_date(std::string_view section, std::string_view key, double default_value) const {
    if (auto v = find(section, key))
        if (auto d = parse_short_date(*v)) return *d;
    return default_value;
}

void ini_file::write_string(std::string_view section, std::string_view key, std::string_view value) {
    check_entry(section, key, value);
    std::size_t id = 0;
    if (const auto known = section_id(section)) {
        id = *known;
        if (const auto at = locate(id, key)) {
            line& l = blocks_[at->first].lines[at->second];
            if (l.value() == value) return;
            l.bytes.resize(l.value_at);
            l.bytes.append(value);
            changed_ = true;
            return;
        }
    } else {
        id = add_section(section, lowered(section));
    }
    struct section& s = sections_[id];
    // The new entry goes into the last block of the section still in the file; an erased section
    // comes back where it first stood; a new one goes to the end.
    std::size_t target = blocks_.size();
    for (auto it = s.blocks.rbegin(); it != s.blocks.rend(); ++it)
        if (!blocks_[*it].erased) {
            target = *it;
            break;
        }
    if (target == blocks_.size() && !s.blocks.empty()) {
        target = s.blocks.front();
        blocks_[target].erased = false;
    }
    if (target == blocks_.size()) {
        block b;
        b.has_header = true;
        b.section = id;
        b.blank_before = true;
        b.header.bytes = "[" + std::string(section) + "]";
        b.header.end = default_end_;
        s.blocks.push_back(blocks_.size());
        blocks_.push_back(std::move(b));
    }
    auto& lines = blocks_[target].lines;
    // After the section's last entry (or entry erased), so that blank lines and comments that end
    // the section stay at its end.
    std::size_t at = lines.size();
    while (at > 0 && lines[at - 1].kind != line_kind::entry && lines[at - 1].kind != line_kind::removed) --at;
    line l;
    l.bytes.reserve(key.size() + 1 + value.size());
    l.bytes.append(key).append("=").append(value);
    l.key_size = static_cast<std::uint32_t>(key.size());
    l.value_at = static_cast<std::uint32_t>(key.size() + 1);
    l.kind = line_kind::entry;
    l.end = default_end_;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(l));
    changed_ = true;
    // Only lines that are no entries follow it, so no indexed place moves.
    if (s.keys) s.keys->try_emplace(lowered(key), target, at);
}

// A typed write leaves a text that already reads as the value as it stands ("007" for 7), so that a
// value the program did not change goes back byte for byte.
void ini_file::write_integer(std::string_view section, std::string_view key, int value) {
    if (const auto old = find(section, key))
        if (try_parse_int(*old) == value) return;
    char buffer[16];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    write_string(section, key, std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)));
}

void ini_file::write_float(std::string_view section, std::string_view key, double value) {
    if (const auto old = find(section, key))
        if (try_parse_setting_float(*old, regional().decimal_separator) == value) return;
    write_string(section, key, format_general(value, regional().decimal_separator));
}

void ini_file::write_date(std::string_view section, std::string_view key, double day_number) {
    if (const auto old = find(section, key))
        if (parse_short_date(*old) == day_number) return;
    write_string(section, key, format_short_date(day_number));
}

void ini_file::erase_section(std::string_view section) {
    const auto id = section_id(section);
    if (!id) return;
    auto& s = sections_[*id];
    s.keys.reset();
    for (const std::size_t b : s.blocks) {
        if (!blocks_[b].erased) changed_ = true;
        blocks_[b].erased = true;
        for (auto& l : blocks_[b].lines)
            if (l.kind == line_kind::entry) {
                l.kind = line_kind::removed;
                l.bytes.clear();
                l.bytes.shrink_to_fit();
            }
    }
}

const char* ini_file::new_line_end() const {
    switch (default_end_) {
    case line_end::crlf: return "\r\n";
    case line_end::cr: return "\r";
    default: return "\n";
    }
}

std::string ini_file::text() const {
    std::string out;
    const char* const new_end = new_line_end();
    // Blank lines are held back until something follows them: those that stood before a section
    // now erased, at the end of the file, go with it.
    std::string pending;
    bool erased_since = false;
    const auto end_of = [&](std::string& to, const line& l) {
        switch (l.end) {
        case line_end::none: break;
        case line_end::lf: to += '\n'; break;
        case line_end::crlf: to += "\r\n"; break;
        case line_end::cr: to += '\r'; break;
        }
    };
    const auto put = [&](const line& l) {
        if (l.kind == line_kind::blank) {
            if (out.empty() && pending.empty() && erased_since) return;  // no blank line opens the file
            pending += l.bytes;
            end_of(pending, l);
            return;
        }
        out += pending;
        pending.clear();
        // A line that ended the file without a line end gets one when something follows it.
        if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += new_end;
        erased_since = false;
        out += l.bytes;
        end_of(out, l);
    };
    for (const auto& b : blocks_) {
        if (b.erased) {
            // Its entries and header are gone; its comments stay, its blank lines go with it.
            erased_since = true;
            for (const auto& l : b.lines)
                if (l.kind == line_kind::other) put(l);
            continue;
        }
        if (b.has_header) {
            if (b.blank_before && pending.empty() && !out.empty()) {
                line blank;
                blank.kind = line_kind::blank;
                blank.end = default_end_;
                put(blank);
            }
            put(b.header);
        }
        for (const auto& l : b.lines)
            if (l.kind != line_kind::removed) put(l);
    }
    if (!erased_since) out += pending;
    if (byte_order_mark_) out.insert(0, "\xEF\xBB\xBF");
    return out;
}

void ini_file::commit() const {
    if (unreadable_) throw write_error(path_);
    prepare_settings_write(path_);
    if (scope_readings) scope_readings->clear();
    replace_file(path_, text());
}

}  // namespace lumvex
