// A QIF file read from arbitrary bytes; the first byte picks the order of day and month given, if
// any, so that the files whose dates cannot tell are read too.

#include <cstdint>

#include "fuzz_exchange.h"
#include "statement/qif_statement.h"

namespace {

class qif_with_order : public lumvex::qif_statement {
public:
    explicit qif_with_order(const std::string& path) : qif_statement(path) {
        if (next_order == 1) set_date_order(lumvex::day_month_order::day_first);
        if (next_order == 2) set_date_order(lumvex::day_month_order::month_first);
    }
    static inline int next_order = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    qif_with_order::next_order = data[0] % 3;
    lumvex::fuzz::check_exchange<qif_with_order>(lumvex::fuzz::as_text(data + 1, size - 1));
    return 0;
}
