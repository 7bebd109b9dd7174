#pragma once
// Dates as banks write them, read by a pattern: d or dd for the day, M or MM for the month, MMM
// or MMMM for an English month name (its three-letter form or whole, any case), yy or yyyy for the
// year; any other character stands for itself. A time after the date is ignored. A two-digit
// year falls in 1950 to 2049, as everywhere in the program.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumvex {

class date_pattern {
public:
    explicit date_pattern(std::string_view pattern);

    [[nodiscard]] const std::string& text() const { return text_; }

    enum class outcome { ok, no_fit, no_such_day };
    // The day number of text under the pattern; outcome says why there is none.
    [[nodiscard]] std::optional<double> parse(std::string_view text, outcome& why) const;
    // As parse, failing with "'%s' does not fit the date pattern '%s'" or, for a day that does
    // not exist, "Invalid argument to date encode".
    [[nodiscard]] double read(std::string_view text) const;

private:
    enum class kind { literal, day, month, month_name, year2, year4 };
    struct part {
        kind what;
        char literal;
    };
    std::string text_;
    std::vector<part> parts_;
};

}  // namespace lumvex
