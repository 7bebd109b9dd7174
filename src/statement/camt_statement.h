#pragma once
// CAMT.053 bank-to-customer statements (ISO 20022 BkToCstmrStmt, versions 02 to 08): each booked
// entry (Ntry) becomes a line: the booking date, the amount signed by its credit or debit
// indicator, the description of the counterparty's name and the remittance information. A batch
// of several transactions in one entry (NtryDtls/TxDtls) gives one line each.

#include <memory>
#include <string>
#include <string_view>

#include "statement/exchange_statement.h"

namespace lumvex {

class camt_statement : public exchange_statement {
public:
    using exchange_statement::exchange_statement;

protected:
    void convert_data() override;
};

// Whether data starts as an XML document whose root names the ISO 20022 cash management
// namespace (camt.), after a byte-order mark and blanks.
[[nodiscard]] bool looks_like_camt(std::string_view data);

[[nodiscard]] std::unique_ptr<camt_statement> create_camt_statement(const std::string& path);

}  // namespace lumvex
