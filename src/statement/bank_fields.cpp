/*
 * Splits a line into owned strings and guesses which separator a file uses. Both functions rely on
 * for_each_field_as, so the guess counts fields by the same quote rule that splitting follows.
 */
#include "statement/bank_fields.h"

#include <algorithm>
#include <map>

#include "statement/bank_statement.h"

namespace lumvex {

std::vector<std::string> split_fields_as(std::string_view text, const field_options& options) {
    std::vector<std::string> fields;
    for_each_field_as(text, options, [&](std::string_view field) { fields.emplace_back(field); });
    return fields;
}

char propose_separator(std::string_view data) {
    constexpr int lines_looked_at = 30;
    std::vector<std::string_view> lines;
    for_each_physical_line(data, [&](std::string_view line) {
        if (lines.size() < lines_looked_at) lines.push_back(line);
    });
    char best = ',';
    std::size_t best_lines = 0;
    std::size_t best_fields = 0;
    for (const char candidate : {',', ';', '\t', '|'}) {
        // The field count that most lines share, and how many share it.
        std::map<std::size_t, std::size_t> counts;
        for (const std::string_view line : lines) {
            std::size_t fields = 0;
            // Spreadsheet fields keep empty places in the count: "a;;b" has 3 fields, where
            // dropping empties would give 2.
            for_each_field_as(line, {candidate, true}, [&](std::string_view) { ++fields; });
            ++counts[fields];
        }
        std::size_t lines_sharing = 0;
        std::size_t fields = 0;
        // The map runs from low to high field counts, so >= lets the larger count win a tie.
        for (const auto& [n, shared] : counts)
            if (n > 1 && shared >= lines_sharing) {
                lines_sharing = shared;
                fields = n;
            }
        // On a full tie the earlier candidate stays, so the comma comes first.
        if (lines_sharing > best_lines || (lines_sharing == best_lines && lines_sharing > 0 && fields > best_fields)) {
            best = candidate;
            best_lines = lines_sharing;
            best_fields = fields;
        }
    }
    return best;
}

}  // namespace lumvex
