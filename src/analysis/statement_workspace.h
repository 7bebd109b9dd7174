#pragma once
// The loaded statement and the three utilities attached to it: charter, projector, advisor.

#include <memory>
#include <vector>

#include "analysis/output_ports.h"
#include "statement/bank_statement.h"

namespace lumvex {

class statement_utility {
public:
    explicit statement_utility(bank_statement& statement) : statement_(&statement) {}
    virtual ~statement_utility() = default;
    virtual void render() = 0;
    virtual void prepare_output() = 0;
    [[nodiscard]] bank_statement& statement() const { return *statement_; }
    void set_statement(bank_statement& statement) { statement_ = &statement; }

private:
    bank_statement* statement_;
};

class charter;
class projector;
class advisor;

class statement_workspace {
public:
    statement_workspace() = default;
    ~statement_workspace();
    statement_workspace(const statement_workspace&) = delete;
    statement_workspace& operator=(const statement_workspace&) = delete;

    // Clears, takes the statement and attaches a new charter, projector and advisor. A null
    // statement only clears.
    void replace_statement(std::unique_ptr<bank_statement> statement, chart_port& budget_chart,
                           chart_port& projector_chart, text_port& advice_box);
    [[nodiscard]] bank_statement* statement() const { return statement_.get(); }
    [[nodiscard]] int utility_count() const { return static_cast<int>(utilities_.size()); }
    // Fails with an out-of-range error outside the list.
    [[nodiscard]] statement_utility& utility_at(int index) const;
    // The projector (utility 1) and the advisor (utility 2); fail like utility_at(1) and (2).
    [[nodiscard]] projector& the_projector() const;
    [[nodiscard]] advisor& the_advisor() const;
    void refresh();
    void clear();

private:
    std::unique_ptr<bank_statement> statement_;
    std::vector<std::unique_ptr<statement_utility>> utilities_;
};

}  // namespace lumvex
