#include "statement/statement_line.h"

namespace lumvex {
namespace {

void assign_filtered(line_text& to, std::string_view text) {
    if (all_plain(text))
        to.assign(text);
    else
        to.assign(filter_plain_text(text));
}

}  // namespace

void category::set_name(std::string_view text) { assign_filtered(name_, text); }

void statement_line::set_description(std::string_view text) { assign_filtered(description_, text); }

void statement_line::reset() {
    spare_text_.assign({});
    description_ = line_text();
    comment_.assign({});
    category_.set_name({});
    amount_ = 0;
}

}  // namespace lumvex
