#pragma once
// QIF statements: the transactions of bank, cash and credit-card sections (!Type:Bank,
// !Type:CCard, !Type:Cash) become lines: the date (D), the amount (T, or U), the description of
// the payee (P) and the memo (M). Other sections (investments, categories, memorised
// transactions) are left out. The order of day and month is found from all the file's dates, and
// asked for when they cannot tell it; the decimal separator from all its amounts.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "statement/exchange_statement.h"

namespace lumvex {

enum class day_month_order { day_first, month_first };

// A file whose dates fit both orders equally well: the reader is given one and tried again.
class date_order_error : public error {
public:
    using error::error;
};

class qif_statement : public exchange_statement {
public:
    using exchange_statement::exchange_statement;

    // The order of day and month in the file's dates; none: found from the file.
    void set_date_order(std::optional<day_month_order> order) { order_ = order; }
    [[nodiscard]] std::optional<day_month_order> date_order() const { return order_; }

protected:
    void convert_data() override;

private:
    std::optional<day_month_order> order_;
};

// Whether data starts as a QIF file does: a !Type: or !Account line first, after a byte-order
// mark and blank lines.
[[nodiscard]] bool looks_like_qif(std::string_view data);

[[nodiscard]] std::unique_ptr<qif_statement> create_qif_statement(const std::string& path);

}  // namespace lumvex
