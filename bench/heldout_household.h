#pragma once
// A second household for judging the suggestions, made apart from the year the thresholds are
// tuned on (categorise_year.cpp) and never used to tune them: 24 months of another bank's wording
// ("CARD PURCHASE ... 5221*3344 14/03", "MAGTAPE CREDIT", "EFT PAYMENT"), about 90 lines a month,
// with the difficulties of real statements: one merchant written several ways, card numbers and
// references, a supermarket that also sells liquor, a pharmacy of medicine and toiletries, fuel
// stations that sell snacks, a store of food and clothes, chains whose other shop is another
// category ("pick n pay" and "pick n pay liquor", "mr price" and "mr price home"), a payee whose
// purpose changed, monthly salary, rent, debit orders, fees and interest, and new merchants over
// time.

#include <cstdint>

#include "categorise_replay.h"

namespace lumvex::bench {

[[nodiscard]] household generate_heldout_household(std::uint64_t seed = 7'340'221);

}  // namespace lumvex::bench
