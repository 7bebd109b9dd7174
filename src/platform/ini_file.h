#pragma once
// An INI-form settings file held in memory. Sections and keys match without regard to ASCII letter
// case; the entries of a section keep their file order; a value is kept byte for byte. Changes
// stay in memory until commit(), which replaces the file in one step (see safe_file.h).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumvex {

class ini_file {
public:
    using entry = std::pair<std::string, std::string>;

    // An empty document for the path; nothing is read.
    explicit ini_file(std::string path);
    // Reads the file at path; a missing or unreadable file gives an empty document. Never creates.
    [[nodiscard]] static ini_file open(const std::string& path);
    // Parses text as the content of a file at path.
    [[nodiscard]] static ini_file parse(std::string path, std::string_view text);

    [[nodiscard]] const std::string& path() const { return path_; }

    [[nodiscard]] bool section_exists(std::string_view section) const;
    [[nodiscard]] std::vector<std::string> section_names() const;
    // The entries of a section in file order; empty when the section is missing.
    [[nodiscard]] std::vector<entry> section_entries(std::string_view section) const;
    [[nodiscard]] std::optional<std::string> find(std::string_view section, std::string_view key) const;

    [[nodiscard]] std::string read_string(std::string_view section, std::string_view key,
                                          std::string_view default_value) const;
    [[nodiscard]] int read_integer(std::string_view section, std::string_view key, int default_value) const;
    // Read with the regional decimal separator.
    [[nodiscard]] double read_float(std::string_view section, std::string_view key, double default_value) const;
    // Read in the regional short date form.
    [[nodiscard]] double read_date(std::string_view section, std::string_view key, double default_value) const;

    // Replaces the key in place or appends it to its section (the section is appended when new).
    // A section, key or value holding a line break, or a key holding '=' or beginning with '[',
    // or a section holding ']', is refused with an error.
    void write_string(std::string_view section, std::string_view key, std::string_view value);
    void write_integer(std::string_view section, std::string_view key, int value);
    void write_float(std::string_view section, std::string_view key, double value);
    void write_date(std::string_view section, std::string_view key, double day_number);
    void erase_section(std::string_view section);

    // The document as file text: "[section]" lines and "key=value" lines, each ending in a line feed (CR LF is read as well).
    [[nodiscard]] std::string text() const;
    // Replaces the file at path() with text(); fails with "Unable to write to %s".
    void commit() const;

private:
    struct section {
        std::string name;
        std::vector<entry> entries;
    };
    section* find_section(std::string_view name);
    const section* find_section(std::string_view name) const;

    std::string path_;
    std::vector<std::string> preamble_;  // lines before the first section, kept as they stand
    std::vector<section> sections_;
    // The file exists but could not be read: replacing it would lose what it holds.
    bool unreadable_ = false;
};

}  // namespace lumvex
