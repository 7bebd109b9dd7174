#include "statement/statement_kinds.h"

#include <cstdio>
#include <memory>

#include "platform/read_file.h"
#include "statement/camt_statement.h"
#include "statement/ofx_statement.h"
#include "statement/statement_rows.h"

namespace lumvex {
namespace {

constexpr std::size_t start_bytes = std::size_t{64} << 10;

bool ends_with_tvln(const std::string& path) {
    if (path.size() < 5) return false;
    std::string end = path.substr(path.size() - 5);
    for (char& c : end)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return end == ".tvln";
}

bool eight_digits(std::string_view text) {
    if (text.size() < 8) return false;
    for (std::size_t i = 0; i < 8; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// Standard Bank's layout: after three heading rows, transactions whose second field is a date of
// eight digits.
bool looks_like_standard_bank(std::string_view start) {
    int row = 0;
    int transactions = 0;
    int others = 0;
    std::vector<std::string_view> lines;
    for_each_physical_line(start, [&](std::string_view line) { lines.push_back(line); });
    // The last line of a start that is not the whole file may be cut.
    if (!lines.empty()) lines.pop_back();  // the closing row, or a line the start cuts
    for (const std::string_view line : lines) {
        if (row++ < 3) continue;
        std::vector<std::string_view> fields;
        for_each_field(line, [&](std::string_view f) { fields.push_back(f); });
        const bool transaction = fields.size() >= 4 && eight_digits(fields[1]);
        ++(transaction ? transactions : others);
    }
    // A row or two that are not transactions may be bad rows.
    return transactions > 0 && transactions >= others;
}

}  // namespace

std::string file_start(const std::string& path) {
    // Through the bounded reader, so that a pipe is not waited on; a file that cannot be read has
    // no start, and its load says why.
    std::string data;
    try {
        (void)read_bounded(path, {start_bytes, nullptr}, data);
    } catch (const error&) {
        data.clear();
    }
    return data;
}

told_format tell_format(const std::string& path, std::string_view start, const calibration& active,
                        std::string_view active_name, const std::vector<named_calibration>& profiles) {
    told_format told;
    if (ends_with_tvln(path)) {
        told.format = file_format::categorised;
        return told;
    }
    if (looks_like_ofx(start)) {
        told.format = file_format::ofx;
    } else if (looks_like_qif(start)) {
        told.format = file_format::qif;
    } else if (looks_like_camt(start)) {
        told.format = file_format::camt;
    } else if (looks_like_standard_bank(start)) {
        told.format = file_format::standard;
    } else {
        const std::string heading = heading_line(start, text_encoding::automatic);
        if (!heading.empty() && !active.heading.empty() && heading == active.heading) {
            told.format = file_format::profile;
            told.profile = active;
            told.profile_name = std::string(active_name);
        } else if (const named_calibration* match =
                       heading.empty() ? nullptr : profile_with_heading(profiles, heading, {})) {
            told.format = file_format::profile;
            told.profile = match->value;
            told.profile_name = match->name;
        }
    }
    return told;
}

}  // namespace lumvex
