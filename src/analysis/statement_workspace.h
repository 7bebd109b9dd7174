#pragma once
// The loaded statement and the three utilities attached to it: charter, projector, advisor.

#include <array>
#include <memory>
#include <vector>

#include "analysis/output_ports.h"
#include "analysis/program_settings.h"
#include "analysis/statement_edits.h"
#include "analysis/statement_sums.h"
#include "analysis/statement_tree.h"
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
    // Sums of the statement that its workspace keeps for every utility; none: each render sums
    // the lines itself.
    void set_sums(const statement_sums* sums) { sums_ = sums; }

protected:
    [[nodiscard]] const statement_sums* kept_sums() const { return sums_; }

private:
    bank_statement* statement_;
    const statement_sums* sums_ = nullptr;
};

class charter;
class projector;
class advisor;
class month_history;

class statement_workspace {
public:
    // The utilities show the settings as they are held there (categories, currency, vehicles).
    explicit statement_workspace(const program_settings& settings);
    ~statement_workspace();
    statement_workspace(const statement_workspace&) = delete;
    statement_workspace& operator=(const statement_workspace&) = delete;

    // Clears, takes the statement and attaches a new charter, projector and advisor. A null
    // statement only clears.
    void replace_statement(std::unique_ptr<bank_statement> statement, chart_port& budget_chart,
                           chart_port& projector_chart, text_port& advice_box);
    [[nodiscard]] bank_statement* statement() const { return statement_.get(); }
    // Three with a statement, none without one.
    [[nodiscard]] int utility_count() const { return advisor_ ? static_cast<int>(utilities().size()) : 0; }
    // In the order charter, projector, advisor; fails with an out-of-range error outside the list.
    [[nodiscard]] statement_utility& utility_at(int index) const;
    // Each utility by name; without a statement they fail like utility_at.
    [[nodiscard]] charter& the_charter() const;
    [[nodiscard]] projector& the_projector() const;
    [[nodiscard]] advisor& the_advisor() const;
    // Sums the lines once, then prepares and renders every utility from those sums.
    void refresh();
    void clear();

    // The sums and the tree of the loaded statement, which the workspace keeps for its edits.
    // The sums are built by the first refresh or render after a statement replaced the last one
    // (not tracking before).
    [[nodiscard]] const statement_sums& sums() const { return sums_; }
    [[nodiscard]] const statement_tree& tree() const { return tree_; }
    void set_tree_listener(tree_listener* listener) { tree_.set_listener(listener); }
    // Groups the lines into the tree afresh (the listener hears nothing of it).
    void rebuild_tree();
    // After the statement changed, with its lines as they are now: the line at index was changed
    // in place, inserted there, or removed from there. The sums and the tree follow, doing work
    // for that line's categories and dates only; any other change needs rebuild_tree and refresh.
    void line_changed(int index);
    void line_inserted(int index);
    void line_removed(int index);
    // The same for what an edit says it changed; false (and nothing done) when it changed every
    // line, which needs rebuild_tree and refresh.
    bool follow(const statement_change& change);
    // Prepares and renders every utility from the kept sums, with no walk over the lines.
    void render();
    // The saved months the advice compares the statement with, for this and every later
    // statement; none: no comparison.
    void set_history(std::shared_ptr<const month_history> history);

private:
    // Every utility, in the order they are prepared and rendered. A new view is a member below,
    // made in replace_statement and named here.
    [[nodiscard]] std::array<statement_utility*, 3> utilities() const;
    // Sums the lines afresh and gives the sums to every utility.
    void build_sums();

    const program_settings& settings_;
    std::unique_ptr<bank_statement> statement_;
    statement_sums sums_;
    statement_tree tree_;
    std::unique_ptr<charter> charter_;
    std::unique_ptr<projector> projector_;
    std::unique_ptr<advisor> advisor_;  // refers to the projector
    std::shared_ptr<const month_history> history_;
};

}  // namespace lumvex
