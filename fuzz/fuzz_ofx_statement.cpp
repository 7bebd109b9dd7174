// An OFX or QFX file, of either form, read from arbitrary bytes.

#include <cstdint>

#include "fuzz_exchange.h"
#include "statement/ofx_statement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumvex::fuzz::check_exchange<lumvex::ofx_statement>(lumvex::fuzz::as_text(data, size));
    return 0;
}
