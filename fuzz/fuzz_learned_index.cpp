// The learned index kept on disk, read back from arbitrary tables. The input is the body of a
// kept index behind a heading made to match it (its length and hash), so that every input reaches
// the tables. Invariants: reading never leaves the bytes or the tables; an index that is read
// answers within its tables and never counts more agreeing lines than lines; kept again, it
// reads back and is kept the same from then on.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/learned_suggestions.h"
#include "fuzz_support.h"

namespace {

using namespace lumvex;

// The heading of a kept index of a few lines: its size and hash are rewritten for each input.
const std::string& heading() {
    static const std::string kept = [] {
        std::vector<learned_line> lines = {{45000, "Groceries", "pos purchase spar rosebank", -120.0},
                                           {45030, "Groceries", "pos purchase spar rosebank", -130.0},
                                           {45001, "Liquor", "tops liquor", -220.0},
                                           {45002, "Fuel", "engen rosebank", std::nullopt}};
        return learned_index(lines).store(1, 2).substr(0, 56);
    }();
    return kept;
}

void check_answers(const learned_index& index) {
    for (const char* description :
         {"pos purchase spar rosebank", "spar liquor", "engen", "tops liquor sandton", "new motors", "a", ""})
        for (const double amount : {-120.0, 500.0})
            for (const double date : {0.0, 45040.0}) {
                const auto evidence = index.evidence(description, amount, date);
                if (!evidence) continue;
                FUZZ_CHECK(evidence->agreeing >= 0 && evidence->agreeing <= evidence->total);
                if (evidence->proposed) FUZZ_CHECK(!evidence->category.empty());
            }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    std::string bytes = heading();
    bytes.append(body);
    const std::uint64_t length = size;
    const std::uint64_t hash = learned_bytes_hash(body);
    std::memcpy(bytes.data() + 40, &length, sizeof length);
    std::memcpy(bytes.data() + 48, &hash, sizeof hash);
    const auto index = learned_index::load(bytes, 1, 2);
    if (!index) return 0;
    check_answers(*index);
    // Kept again it reads back, and is kept the same from then on.
    const std::string kept = index->store(1, 2);
    const auto again = learned_index::load(kept, 1, 2);
    FUZZ_CHECK(again && again->store(1, 2) == kept);
    return 0;
}
