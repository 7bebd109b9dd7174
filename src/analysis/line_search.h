#pragma once
// What a search of the statement looks through: the description and comment of every line in
// lower case, kept in one buffer that is made once per load and follows every edit, so that a
// keystroke scans bytes instead of walking lines; the few category names apart, each line by the
// number of its name.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/grouping_table.h"
#include "statement/bank_statement.h"

namespace lumvex {

// The search's case of a text: Unicode's full case folding, composed (NFC), so that "Müller" is
// found by "müller", "É" by "é", "STRASSE" by "straße", "İzmir" by "izmir" and a letter written
// with its accent apart by the one written whole. Text of ASCII takes a fast path: A-Z to a-z, every other byte as it is.
// Bytes that are no UTF-8 stay as they are.
void append_search_lower(std::string_view text, std::string& out);
[[nodiscard]] std::string search_lower(std::string_view text);

class line_search_index {
public:
    // Takes every line of the statement afresh.
    void rebuild(const bank_statement& statement);
    void clear();
    // After the statement changed, with its lines as they are now: the line at index was changed
    // in place, inserted there (the lines after it moved up), or removed from there.
    void line_changed(const bank_statement& statement, int index);
    void line_inserted(const bank_statement& statement, int index);
    void line_removed(int index);

    [[nodiscard]] int line_count() const { return static_cast<int>(name_of_line_.size()); }
    // Whether the line's description, comment or category holds needle (in search_lower's case).
    [[nodiscard]] bool holds(int line, std::string_view needle) const;
    // The lines that hold needle, ascending: all of them, or only those of within (ascending),
    // which is the quicker way when needle holds the text that gave within.
    [[nodiscard]] std::vector<int> matches(std::string_view needle) const;
    [[nodiscard]] std::vector<int> matches(std::string_view needle, const std::vector<int>& within) const;

private:
    // Records stand one after another in text_, each its fields ended by a separator no valid
    // UTF-8 holds, so that no match runs from one field into the next; a record that grew is
    // written anew at the end and its old bytes are dead until the buffer is compacted. While
    // every record is live and in line order (after a load, and after each compaction) a line's
    // record is the one of its index, and the two maps between them are left empty.
    static constexpr char separator = '\xff';
    static void append_record(const statement_line& line, std::string& out);
    [[nodiscard]] std::string_view record(int line) const;
    [[nodiscard]] int record_of(int line) const {
        return in_line_order_ ? line : record_of_line_[static_cast<std::size_t>(line)];
    }
    [[nodiscard]] int line_of(std::size_t record) const {
        return in_line_order_ ? static_cast<int>(record) : line_of_record_[record];
    }
    // The maps made, before a record leaves line order.
    void leave_line_order();
    void append(const statement_line& line, int index);
    void compact();
    [[nodiscard]] std::uint32_t name_number(std::string_view name);
    // Whether each name holds needle; empty when none does.
    [[nodiscard]] std::vector<char> names_holding(std::string_view needle) const;

    std::string text_;
    std::vector<std::uint64_t> record_start_;  // of each record, in buffer order
    std::vector<int> line_of_record_;          // -1 for a dead record; empty in line order
    std::vector<int> record_of_line_;          // empty in line order
    std::size_t dead_bytes_ = 0;
    bool in_line_order_ = true;  // records stand in the order of their lines, all live
    std::vector<std::uint32_t> name_of_line_;
    grouping_table name_of_text_;
    std::deque<std::string> names_;          // as the lines have them, in place for the table
    std::vector<std::string> folded_names_;  // in the search's case
    std::string scratch_;
};

}  // namespace lumvex
