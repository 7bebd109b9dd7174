#pragma once
// The budget chart: one bar per category of the list and a "Profit" bar.

#include "analysis/statement_workspace.h"

namespace lumvex {

class charter : public statement_utility {
public:
    charter(chart_port& chart, bank_statement& statement, const program_settings& settings)
        : statement_utility(statement), chart_(chart), settings_(settings) {}
    void render() override;
    void prepare_output() override;

private:
    chart_port& chart_;
    const program_settings& settings_;
};

}  // namespace lumvex
