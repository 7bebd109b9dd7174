// A Standard Bank statement read and converted from arbitrary bytes. The only failures allowed
// are the program's own errors (a bad number, a missing field, a date that does not exist).

#include <cmath>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumvex;
    if (size == 0) return 0;
    fuzz::pick_regional(data[0]);
    const std::string_view text = fuzz::as_text(data + 1, size - 1);

    fuzz::in_memory<standard_statement> statement;
    statement.read(text);
    const int rows = statement.row_count();
    FUZZ_CHECK(rows >= 0 && static_cast<std::size_t>(rows) <= text.size());
    try {
        statement.convert_rows();
    } catch (const error&) {
        // A row the layout cannot convert; the lines converted before it stay.
        FUZZ_CHECK(statement.line_count() <= (rows > 4 ? rows - 4 : 0));
        return 0;
    }
    FUZZ_CHECK(statement.line_count() == (rows > 4 ? rows - 4 : 0));
    for (const auto& line : statement.lines()) {
        FUZZ_CHECK(line.line_category().name() == "undefined");
        FUZZ_CHECK(line.comment().empty());
        FUZZ_CHECK(std::isfinite(line.date()));
        for (const char c : line.description()) FUZZ_CHECK(!(c >= 'A' && c <= 'Z') && c != '"');
    }
    // A second conversion of the same rows gives the same lines.
    const auto first = statement.lines();
    statement.convert_rows();
    FUZZ_CHECK(statement.line_count() == static_cast<int>(first.size()));
    for (std::size_t i = 0; i < first.size(); ++i) {
        const auto& a = first[i];
        const auto& b = statement.lines()[i];
        FUZZ_CHECK(a.description() == b.description() && a.date() == b.date());
        FUZZ_CHECK(std::isnan(a.amount()) ? std::isnan(b.amount()) : a.amount() == b.amount());
    }
    return 0;
}
