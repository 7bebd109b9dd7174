// The configurator's sample computation: a sample file and the eleven boxes, all from the input.
// Invariants: the labels cover every table row, the samples come from the table, and nothing is
// allocated beyond the table's size.

#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_support.h"
#include "platform/convert.h"
#include "statement/calibration_samples.h"

namespace {

// Box texts: mostly short numbers, sometimes any bytes.
std::string pick_box(FuzzedDataProvider& in) {
    const auto k = in.ConsumeIntegral<std::uint8_t>();
    if (k < 160) return std::to_string(static_cast<int>(k % 24) - 3);
    switch (k) {
    case 250: return "2147483647";
    case 251: return "-2147483648";
    case 252: return "2147483646";
    case 253: return "";
    case 254: return "$7FFFFFFF";
    default: return in.ConsumeRandomLengthString(12);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumvex;
    FuzzedDataProvider in(data, size);
    const char separator = in.ConsumeBool() ? ',' : '.';
    calibration_boxes boxes;
    boxes.line_start = pick_box(in);
    boxes.line_end = pick_box(in);
    boxes.date_column = pick_box(in);
    boxes.amount_column = pick_box(in);
    boxes.year_start = pick_box(in);
    boxes.year_end = pick_box(in);
    boxes.month_start = pick_box(in);
    boxes.month_end = pick_box(in);
    boxes.day_start = pick_box(in);
    boxes.day_end = pick_box(in);
    for (auto& d : boxes.description) d = pick_box(in);
    const bool viewed = in.ConsumeBool();
    const std::string file = in.ConsumeRemainingBytesAsString();

    const sample_table table = viewed ? make_sample_table(file) : sample_table{};
    FUZZ_CHECK(table.lines.size() <= file.size());
    const long long rows = table.row_count();

    const calibration_samples previous{"d", "y", "m", "dd", "a", "desc"};
    const sample_update update = update_samples(table, boxes, previous, separator);
    if (!viewed) {
        FUZZ_CHECK(!update.computed && update.samples == previous && update.row_labels.empty());
        return 0;
    }
    FUZZ_CHECK(update.computed);
    FUZZ_CHECK(static_cast<long long>(update.row_labels.size()) == rows - 1);

    // Every sample that changed is a cell of the table, a number, or the amount's form.
    std::size_t cells = 0;
    for (const auto& fields : table.lines)
        for (const auto& f : fields) cells += f.size();
    FUZZ_CHECK(update.samples.date == previous.date || update.samples.date.size() <= cells + 16);
    FUZZ_CHECK(update.samples.description.size() <= 5 * (cells + 16));
    for (const std::string* number : {&update.samples.year, &update.samples.month, &update.samples.day}) {
        if (*number == "y" || *number == "m" || *number == "dd") continue;
        FUZZ_CHECK(try_parse_int(*number).has_value());
    }

    // Cells far outside the table read as empty; those inside are its fields.
    for (long long c : {-1LL, 0LL, 1LL, 2LL, 1LL << 40}) {
        for (long long r : {-1LL, 0LL, 1LL, rows - 1, rows, 1LL << 40}) {
            const std::string cell = sample_cell(table, update.row_labels, c, r);
            if (r < 0 || r >= rows || c < 0 || c >= (1LL << 40)) FUZZ_CHECK(cell.empty());
            if (r >= 1 && c >= 1 && static_cast<std::size_t>(r - 1) < table.lines.size()) {
                const auto& fields = table.lines[static_cast<std::size_t>(r - 1)];
                const auto f = static_cast<std::size_t>(c - 1);
                FUZZ_CHECK(cell == (f < fields.size() ? fields[f] : std::string()));
            }
        }
    }
    // The pieces of a date sample stay inside it.
    const std::string_view date = update.samples.date;
    for (long long a : {-5LL, 0LL, 1LL, 3LL, 1LL << 33})
        for (long long b : {-1LL, 2LL, 8LL, 1LL << 33}) {
            const std::string_view piece = calibration_piece(date, a, b);
            FUZZ_CHECK(piece.empty() || fuzz::inside(piece, date));
        }
    return 0;
}
