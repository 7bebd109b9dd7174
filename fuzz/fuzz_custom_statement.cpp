// A custom statement read and converted under a calibration taken from the first bytes of the
// input; the rest is the statement file.

#include <climits>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_support.h"
#include "platform/errors.h"

namespace {

// Mostly small positions and columns, now and then the ends of the int range or any value.
int pick_number(FuzzedDataProvider& in) {
    const auto k = in.ConsumeIntegral<std::uint8_t>();
    switch (k) {
    case 255: return INT_MAX;
    case 254: return INT_MIN;
    case 253: return in.ConsumeIntegral<int>();
    case 252: return INT_MAX - 1;
    default: return static_cast<int>(k % 40) - 2;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumvex;
    FuzzedDataProvider in(data, size);
    fuzz::pick_regional(in.ConsumeIntegral<std::uint8_t>());

    fuzz::in_memory<custom_statement> statement;
    statement.set_line_start(pick_number(in));
    statement.set_line_end(pick_number(in));
    statement.set_date_col(pick_number(in));
    statement.set_amount_col(pick_number(in));
    const int yb = pick_number(in), ye = pick_number(in);
    const int mb = pick_number(in), me = pick_number(in);
    const int db = pick_number(in), de = pick_number(in);
    statement.set_year_span(yb, ye);
    statement.set_month_span(mb, me);
    statement.set_day_span(db, de);
    for (int k = 0; k < 5; ++k) statement.set_description_col(k, pick_number(in));

    const std::string rest = in.ConsumeRemainingBytesAsString();
    statement.read(rest);
    const long long first = statement.line_start();
    const long long last = statement.line_end();
    const long long wanted = last >= first ? last - first + 1 : 0;
    try {
        statement.convert_rows();
    } catch (const error&) {
        // Out of the rows, a bad amount or a date that does not exist: what came before stays.
        FUZZ_CHECK(statement.line_count() < wanted);
        return 0;
    }
    FUZZ_CHECK(statement.line_count() == wanted);
    FUZZ_CHECK(wanted == 0 || (first >= 0 && last < statement.row_count()));
    for (const auto& line : statement.lines()) {
        FUZZ_CHECK(line.line_category().name() == "undefined");
        for (const char c : line.description()) FUZZ_CHECK(!(c >= 'A' && c <= 'Z'));
    }

    // date_part never reaches outside its text.
    for (int i = 0; i < statement.row_count() && i < 4; ++i) {
        const row r = statement.row_at(i);
        for (int f = 0; f < r.count() && f < 4; ++f) {
            const std::string_view t = r.field(f);
            FUZZ_CHECK(fuzz::inside(calibration_piece(t, yb, ye), t) || calibration_piece(t, yb, ye).empty());
        }
    }
    return 0;
}
