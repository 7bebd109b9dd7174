#pragma once
// An INI-form settings file held in memory. Sections and keys match without regard to ASCII letter
// case (and a section name without regard to blanks around it); the entries of a section keep their file order; a value is kept byte for byte. A line ends
// at LF, CR LF or a lone CR. The document keeps every line of the file as it stands: text() of a
// document read from a file is that file byte for byte, and a change touches only the lines of the
// entries it writes or erases; new lines take the file's own line end. Changes stay in memory
// until commit(), which replaces the file in one step (see safe_file.h).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lumvex {

class ini_file {
public:
    using entry = std::pair<std::string, std::string>;

    // An empty document for the path; nothing is read.
    explicit ini_file(std::string path);
    ini_file(ini_file&&) noexcept;
    ini_file& operator=(ini_file&&) noexcept;
    ~ini_file();

    // Reads the file at path; a missing file gives an empty document, one that cannot be opened an
    // empty document that commit() refuses. A read that fails part-way fails with
    // "Unable to read %s". Never creates.
    [[nodiscard]] static ini_file open(const std::string& path);
    // Parses text as the content of a file at path.
    [[nodiscard]] static ini_file parse(std::string path, std::string_view text);

    // One settings operation: under an advisory lock on a lock file beside the file, reads it,
    // applies change and commits, so that concurrent operations apply one after the other. A
    // change that changes nothing leaves the file alone (an existing, readable one).
    static void update(const std::string& path, const std::function<void(ini_file&)>& change);

    // The file at path as open() reads it; while a read_scope lives, each file is read once and
    // every reader of the scope shares that one reading.
    [[nodiscard]] static std::shared_ptr<const ini_file> shared(const std::string& path);

    // One loading of the settings reads each settings file once: what its readers see is one version
    // of the file. A write in the scope makes the next read go to the file again. Scopes nest.
    class read_scope {
    public:
        read_scope();
        ~read_scope();
        read_scope(const read_scope&) = delete;
        read_scope& operator=(const read_scope&) = delete;

    private:
        bool outer_;
    };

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

    // Replaces the key's value in place or adds the key after the last entry of its section (a new
    // section is appended to the file). A section, key or value holding a line break, or a key
    // holding '=' or beginning with '[', or a section holding ']', is refused with an error.
    void write_string(std::string_view section, std::string_view key, std::string_view value);
    void write_integer(std::string_view section, std::string_view key, int value);
    void write_float(std::string_view section, std::string_view key, double value);
    void write_date(std::string_view section, std::string_view key, double day_number);
    // Removes the section's entries and header; its comments stay where they stand, and a later
    // write into the section puts it back where it stood.
    void erase_section(std::string_view section);

    // The document as file text.
    [[nodiscard]] std::string text() const;
    // Replaces the file at path() with text(); fails with "Unable to write to %s".
    void commit() const;

private:
    // The file began with a UTF-8 byte-order mark, which text() puts back.
    bool byte_order_mark_ = false;
    enum class line_end : std::uint8_t { none, lf, crlf, cr };
    enum class line_kind : std::uint8_t { other, blank, entry, removed };
    struct line {
        std::string bytes;           // without the line end
        std::uint32_t key_size = 0;  // entry: the key's bytes, from key_at
        std::uint32_t key_at = 0;
        std::uint32_t value_at = 0;  // entry: the first byte after '='
        line_end end = line_end::lf;
        line_kind kind = line_kind::other;
        [[nodiscard]] std::string_view key() const { return std::string_view(bytes).substr(key_at, key_size); }
        [[nodiscard]] std::string_view value() const { return std::string_view(bytes).substr(value_at); }
    };
    // One header and the lines up to the next header; the first block holds the lines before the
    // first header and has none.
    struct block {
        line header;
        std::vector<line> lines;
        std::size_t section = 0;
        bool has_header = false;
        bool erased = false;
        bool blank_before = false;  // a section added by the program: one blank line before it
    };
    using place = std::pair<std::size_t, std::size_t>;  // block, line
    struct section {
        std::string name;  // as the first header spells it
        std::vector<std::size_t> blocks;
        // Keys of a large section, lower-case, to their first live entry; built when first needed.
        std::unique_ptr<std::unordered_map<std::string, place>> keys;
    };

    [[nodiscard]] const section* find_section(std::string_view name) const;
    [[nodiscard]] std::optional<std::size_t> section_id(std::string_view name) const;
    [[nodiscard]] std::optional<place> locate(std::size_t id, std::string_view key) const;
    [[nodiscard]] const char* new_line_end() const;
    std::size_t add_section(std::string_view name, std::string lower_name);

    std::string path_;
    std::vector<block> blocks_;
    mutable std::vector<section> sections_;
    std::unordered_map<std::string, std::size_t> index_;  // lower-case name to section
    line_end default_end_ = line_end::lf;
    // The file exists but could not be read: replacing it would lose what it holds.
    bool unreadable_ = false;
    bool missing_ = false;  // no file at the path when it was opened
    bool changed_ = false;  // a write or an erase changed the text
};

}  // namespace lumvex
