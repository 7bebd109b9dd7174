#pragma once
// What every fuzz target shares: a check that aborts (so libFuzzer records the input), the
// statements with their protected reader opened up, and the regional settings picked by a byte.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/regional.h"
#include "statement/custom_statement.h"
#include "statement/standard_statement.h"

#define FUZZ_CHECK(condition)                                                                       \
    do {                                                                                            \
        if (!(condition)) {                                                                         \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                           \
        }                                                                                           \
    } while (0)

namespace lumvex::fuzz {

// Reads rows from memory, so that no input goes through the file system.
template <class Statement>
class in_memory : public Statement {
public:
    in_memory() : Statement("fuzz.csv") {}
    void read(std::string_view data) { this->read_rows_from(data); }
};

// A point or a comma, and one of a few short date formats, chosen by a byte.
inline void pick_regional(unsigned char byte) {
    static const char* const formats[] = {"yyyy/MM/dd",  "dd.MM.yyyy",           "M/d/yyyy", "d MMM yyyy",
                                          "yyyy-MMMM-d", "'day' d 'of' MM yyyy", "yy/M/d",   "dd/MM/yyyy"};
    regional_settings settings;
    settings.decimal_separator = (byte & 1) ? ',' : '.';
    settings.short_date_format = formats[(byte >> 1) % (sizeof formats / sizeof formats[0])];
    set_regional(settings);
}

inline std::string_view as_text(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// True when part lies inside whole (a view into the same bytes).
inline bool inside(std::string_view part, std::string_view whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

}  // namespace lumvex::fuzz
