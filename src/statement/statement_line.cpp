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

// A million lines are 48 MB; every byte more is a megabyte more.
static_assert(sizeof(statement_line) <= 48);

void statement_line::reset() {
    rare_.set_spare({});
    description_ = line_text();
    rare_.set_comment({});
    category_.set_name({});
    amount_ = 0;
}

}  // namespace lumvex
