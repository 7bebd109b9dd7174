#pragma once
// The statement that reads Standard Bank's comma-separated layout.

#include <memory>
#include <string>

#include "statement/bank_statement.h"

namespace lumvex {

class standard_statement : public bank_statement {
public:
    using bank_statement::bank_statement;
    void convert_rows() override;

private:
    void convert_every_row();
};

[[nodiscard]] std::unique_ptr<standard_statement> create_standard_statement(const std::string& path);

}  // namespace lumvex
