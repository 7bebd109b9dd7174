// A CAMT.053 statement read from arbitrary bytes through the XML reader.

#include <cstdint>

#include "fuzz_exchange.h"
#include "statement/camt_statement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumvex::fuzz::check_exchange<lumvex::camt_statement>(lumvex::fuzz::as_text(data, size));
    return 0;
}
