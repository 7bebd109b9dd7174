#pragma once
// The form of a description under which lines are learned and compared: lower case, words
// separated by one blank, with what changes from one month to the next left out (reference
// numbers, card digits, dates), so that this month's "POS PURCHASE WOOLWORTHS 4587*1234 12 MAR"
// meets last month's "POS PURCHASE WOOLWORTHS 4587*9911 03 FEB".

#include <string>
#include <string_view>
#include <vector>

namespace lumvex {

[[nodiscard]] std::string normalise_description(std::string_view description);

// The words of a normalised description.
[[nodiscard]] std::vector<std::string_view> description_words(std::string_view normalised);

}  // namespace lumvex
