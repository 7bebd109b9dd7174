// A custom statement read and converted under a calibration taken from the first bytes of the
// input; the rest is the statement file. Half the inputs also set the reading options, through
// the settings file's keys with values taken from the input, so that the keys' parsing, the
// decoders, the separators and the amount and date forms are fed too.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_support.h"
#include "platform/errors.h"
#include "platform/ini_file.h"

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

// The text of one option key: mostly a meaningful value, now and then any short text.
std::string pick_text(FuzzedDataProvider& in, std::initializer_list<const char*> values) {
    const auto k = in.ConsumeIntegralInRange<std::size_t>(0, values.size());
    if (k == values.size()) return in.ConsumeRandomLengthString(6);
    return *(values.begin() + k);
}

// Sets the reading options through the keys of a settings section, as a stored profile would.
void pick_options(FuzzedDataProvider& in, lumvex::custom_statement& statement) {
    using namespace lumvex;
    ini_file ini("config.ini");
    const auto put = [&](const char* key, const std::string& value) {
        try {
            ini.write_string(calibration_section, key, value);
        } catch (const error&) {
            // a value with a line break is refused, as in the program
        }
    };
    put("separator", pick_text(in, {",", ";", "tab", "|", " ", "space", "\"", "x"}));
    put("spreadsheet_fields", pick_text(in, {"0", "1"}));
    put("encoding", pick_text(in, {"", "utf-8", "utf-16", "windows-1252", "iso-8859-1", "automatic"}));
    put("amounts", pick_text(in, {"signed", "debit_credit", "indicator"}));
    put("debit_col", std::to_string(pick_number(in)));
    put("credit_col", std::to_string(pick_number(in)));
    put("indicator_col", std::to_string(pick_number(in)));
    put("debit_text", pick_text(in, {"D", "Debit", "", "DR"}));
    put("sign_flip", pick_text(in, {"0", "1"}));
    put("decimal_separator", pick_text(in, {"", ".", ",", "space", "'"}));
    put("thousands_separator", pick_text(in, {"", ".", ",", "space", "'"}));
    put("amount_forms", pick_text(in, {"0", "1"}));
    put("date_pattern", pick_text(in, {"", "dd/MM/yyyy", "d.M.yyyy", "yyyy-MM-dd", "MM/dd/yy", "d MMM yyyy",
                                       "dd-MMM-yy", "MMMM d, yyyy", "yy", "d"}));
    put("read_to_end", pick_text(in, {"0", "1"}));
    put("closing_rows", std::to_string(pick_number(in)));
    calibration c = statement.calibration();
    c.load(ini_file::parse("config.ini", ini.text()), calibration_section);
    // The fifteen keys stay as picked before; only the options come from the section.
    calibration options = statement.calibration();
    options.field_separator = c.field_separator;
    options.spreadsheet_fields = c.spreadsheet_fields;
    options.encoding = c.encoding;
    options.amounts = c.amounts;
    options.debit_col = c.debit_col;
    options.credit_col = c.credit_col;
    options.indicator_col = c.indicator_col;
    options.debit_text = c.debit_text;
    options.sign_flip = c.sign_flip;
    options.decimal_separator = c.decimal_separator;
    options.thousands_separator = c.thousands_separator;
    options.amount_forms = c.amount_forms;
    options.date_pattern = c.date_pattern;
    options.read_to_end = c.read_to_end;
    options.closing_rows = c.closing_rows;
    statement.set_calibration(options);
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
    const bool options = in.ConsumeBool();
    if (options) pick_options(in, statement);

    const std::string rest = in.ConsumeRemainingBytesAsString();
    statement.read(rest);
    const long long first = statement.line_start();
    const long long last = statement.calibration().last_row(statement.row_count());
    const long long wanted = last >= first ? last - first + 1 : 0;
    try {
        statement.convert_rows();
    } catch (const error&) {
        // Out of the rows, a bad amount or a date that does not exist: what came before stays.
        // Bytes the encoding does not allow end a read to the end at their row, whatever the
        // closing rows: the rows before it are read. A calibration refused before any row (a first
        // row below 0, closing rows that leave none) makes no line at all.
        FUZZ_CHECK(statement.line_count() == 0 || statement.line_count() < wanted ||
                   (options && statement.line_count() <= std::max<long long>(statement.row_count() - first, 0)));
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
