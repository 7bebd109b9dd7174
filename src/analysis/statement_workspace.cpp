#include "analysis/statement_workspace.h"

#include "platform/ini_file.h"

#include <algorithm>

#include "analysis/advisor.h"
#include "analysis/charter.h"
#include "analysis/projector.h"
#include "platform/errors.h"

namespace lumvex {

statement_workspace::~statement_workspace() { clear(); }

void statement_workspace::replace_statement(std::unique_ptr<bank_statement> statement, chart_port& budget_chart,
                                            chart_port& projector_chart, text_port& advice_box) {
    clear();
    if (!statement) return;  // utilities always need a statement to refer to
    statement_ = std::move(statement);
    utilities_.push_back(std::make_unique<charter>(budget_chart, *statement_));
    auto the_projector = std::make_unique<projector>(projector_chart, *statement_);
    projector& projector_ref = *the_projector;
    utilities_.push_back(std::move(the_projector));
    auto the_advisor = std::make_unique<advisor>(advice_box, *statement_, projector_ref);
    the_advisor->set_history(history_);
    utilities_.push_back(std::move(the_advisor));
    for (auto& utility : utilities_) utility->set_sums(&sums_);
    sums_.rebuild(*statement_);
}

statement_utility& statement_workspace::utility_at(int index) const {
    if (index < 0 || index >= utility_count()) throw list_index_error(index);
    return *utilities_[static_cast<std::size_t>(index)];
}

projector& statement_workspace::the_projector() const { return static_cast<projector&>(utility_at(1)); }

advisor& statement_workspace::the_advisor() const { return static_cast<advisor&>(utility_at(2)); }

void statement_workspace::refresh() {
    if (utilities_.empty()) return;
    sums_.rebuild(*statement_);
    render();
}

void statement_workspace::render() {
    // The utilities read the settings file once between them.
    const ini_file::read_scope settings_read;
    for (auto& utility : utilities_) {
        utility->prepare_output();
        utility->render();
    }
}

void statement_workspace::set_history(std::shared_ptr<const month_history> history) {
    history_ = std::move(history);
    if (utility_count() >= 3) the_advisor().set_history(history_);
}

void statement_workspace::rebuild_tree() {
    if (statement_)
        tree_.rebuild(*statement_);
    else
        tree_.clear();
}

void statement_workspace::line_changed(int index) {
    if (!statement_) return;
    sums_.line_changed(*statement_, index);
    tree_.line_changed(*statement_, index);
}

void statement_workspace::line_inserted(int index) {
    if (!statement_) return;
    sums_.line_inserted(*statement_, index);
    tree_.line_inserted(*statement_, index);
}

void statement_workspace::line_removed(int index) {
    if (!statement_) return;
    sums_.line_removed(index);
    tree_.line_removed(index);
}

bool statement_workspace::follow(const statement_change& change) {
    if (!statement_ || change.whole_statement) return false;
    // Removals by the indexes the lines had, from the last, so that each index still holds.
    for (auto at = change.removed.rbegin(); at != change.removed.rend(); ++at) line_removed(*at);
    // Additions by their final indexes, from the first: each finds the ones before it in place.
    for (const int index : change.added) line_inserted(index);
    for (const int index : change.lines)
        if (!std::binary_search(change.added.begin(), change.added.end(), index)) line_changed(index);
    return true;
}

void statement_workspace::clear() {
    for (auto& utility : utilities_) utility.reset();
    utilities_.clear();
    sums_.clear();
    tree_.clear();
    if (statement_) {
        statement_->release_contents();
        statement_.reset();
    }
}

}  // namespace lumvex
