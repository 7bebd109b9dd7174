#pragma once
// OFX and QFX statements, the 1.x SGML form and the 2.x XML form: the transactions (STMTTRN) of
// bank and credit-card statements become lines: the date posted, the amount, the description of
// the name and the memo. Investment statements are left out.

#include <memory>
#include <string>
#include <string_view>

#include "statement/exchange_statement.h"

namespace lumvex {

class ofx_statement : public exchange_statement {
public:
    using exchange_statement::exchange_statement;

protected:
    void convert_data() override;
};

// Whether data starts as an OFX file does (an OFX header, or an XML declaration whose document
// is OFX), after a byte-order mark and blanks.
[[nodiscard]] bool looks_like_ofx(std::string_view data);

[[nodiscard]] std::unique_ptr<ofx_statement> create_ofx_statement(const std::string& path);

}  // namespace lumvex
