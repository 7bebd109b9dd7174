#pragma once
// What every exchange-format reader must hold on any input: only the program's own errors; a
// failure loads nothing; no more lines than the file has bytes, and no more description bytes
// than three a byte (a byte of Windows-1252 or ISO-8859-1 takes up to three in UTF-8);
// descriptions are plain text in lower case; reading the same bytes again gives the same lines.

#include <cmath>
#include <string_view>

#include "fuzz_support.h"
#include "platform/errors.h"
#include "platform/plain_text.h"
#include "statement/exchange_statement.h"

namespace lumvex::fuzz {

template <class Statement>
void check_exchange(std::string_view text) {
    Statement statement("fuzz.file");
    statement.read_data(text);
    try {
        statement.convert_rows();
    } catch (const error&) {
        FUZZ_CHECK(statement.line_count() == 0);
        return;
    }
    FUZZ_CHECK(static_cast<std::size_t>(statement.line_count()) <= text.size());
    std::size_t description_bytes = 0;
    for (const auto& line : statement.lines()) {
        FUZZ_CHECK(line.line_category().name() == "undefined");
        FUZZ_CHECK(std::isfinite(line.date()) && std::isfinite(line.amount()));
        description_bytes += line.description().size();
        FUZZ_CHECK(all_plain(line.description()) && lower_case(line.description()) == line.description());
    }
    FUZZ_CHECK(description_bytes <= 3 * text.size());
    const auto first = statement.lines();
    statement.convert_rows();
    FUZZ_CHECK(statement.line_count() == static_cast<int>(first.size()));
    for (std::size_t i = 0; i < first.size(); ++i) {
        const auto& a = first[i];
        const auto& b = statement.lines()[i];
        FUZZ_CHECK(a.description() == b.description() && a.date() == b.date() && a.amount() == b.amount());
    }
}

}  // namespace lumvex::fuzz
