#include "statement/statement_line.h"

#include <array>

namespace lumvex {
namespace {

constexpr std::array<bool, 256> make_plain_table() {
    std::array<bool, 256> table{};
    for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = true;
    for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = true;
    for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = true;
    for (int c = 9; c <= 13; ++c) table[static_cast<std::size_t>(c)] = true;
    table[' '] = true;
    return table;
}

constexpr std::array<bool, 256> plain_table = make_plain_table();

}  // namespace

bool is_plain_text_byte(unsigned char byte) { return plain_table[byte]; }

std::string filter_plain_text(std::string_view text) {
    std::string out(text.size(), '\0');
    char* w = out.data();
    for (const char c : text) {
        *w = c;
        w += plain_table[static_cast<unsigned char>(c)] ? 1 : 0;  // branch-free keep or drop
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
    return out;
}

void statement_line::reset() {
    spare_text_.clear();
    description_.clear();
    comment_.clear();
    category_.set_name({});
    amount_ = 0;
}

}  // namespace lumvex
