#include "analysis/statement_workspace.h"

#include <algorithm>

#include "analysis/advisor.h"
#include "analysis/charter.h"
#include "analysis/projector.h"
#include "platform/errors.h"

namespace lumvex {

statement_workspace::statement_workspace(const program_settings& settings) : settings_(settings) {}

statement_workspace::~statement_workspace() { clear(); }

void statement_workspace::replace_statement(std::unique_ptr<bank_statement> statement, chart_port& budget_chart,
                                            chart_port& projector_chart, text_port& advice_box) {
    clear();
    if (!statement) return;  // utilities always need a statement to refer to
    statement_ = std::move(statement);
    charter_ = std::make_unique<charter>(budget_chart, *statement_, settings_);
    projector_ = std::make_unique<projector>(projector_chart, *statement_);
    advisor_ = std::make_unique<advisor>(advice_box, *statement_, *projector_, settings_);
    advisor_->set_history(history_);
    // The sums are built by the first refresh or render, which follows a load at once: until
    // then edits need not follow in them, and each utility sums the lines itself.
}

void statement_workspace::build_sums() {
    // A build that fails leaves each utility summing the lines itself.
    for (statement_utility* utility : utilities()) utility->set_sums(nullptr);
    sums_.rebuild(*statement_);
    for (statement_utility* utility : utilities()) utility->set_sums(&sums_);
}

std::array<statement_utility*, 3> statement_workspace::utilities() const {
    return {charter_.get(), projector_.get(), advisor_.get()};
}

statement_utility& statement_workspace::utility_at(int index) const {
    if (index < 0 || index >= utility_count()) throw list_index_error(index);
    return *utilities()[static_cast<std::size_t>(index)];
}

charter& statement_workspace::the_charter() const {
    if (!charter_) throw list_index_error(0);
    return *charter_;
}

projector& statement_workspace::the_projector() const {
    if (!projector_) throw list_index_error(1);
    return *projector_;
}

advisor& statement_workspace::the_advisor() const {
    if (!advisor_) throw list_index_error(2);
    return *advisor_;
}

void statement_workspace::refresh() {
    if (!advisor_) return;
    build_sums();
    render();
}

void statement_workspace::render() {
    if (!advisor_) return;
    if (!sums_.tracking()) build_sums();
    for (statement_utility* utility : utilities()) {
        utility->prepare_output();
        utility->render();
    }
}

void statement_workspace::set_history(std::shared_ptr<const month_history> history) {
    history_ = std::move(history);
    if (advisor_) advisor_->set_history(history_);
}

void statement_workspace::rebuild_tree() {
    if (statement_)
        tree_.rebuild(*statement_);
    else
        tree_.clear();
}

void statement_workspace::line_changed(int index) {
    if (!statement_) return;
    if (sums_.tracking()) sums_.line_changed(*statement_, index);
    tree_.line_changed(*statement_, index);
}

void statement_workspace::line_inserted(int index) {
    if (!statement_) return;
    if (sums_.tracking()) sums_.line_inserted(*statement_, index);
    tree_.line_inserted(*statement_, index);
}

void statement_workspace::line_removed(int index) {
    if (!statement_) return;
    if (sums_.tracking()) sums_.line_removed(index);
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
    // The advisor refers to the projector: it goes first.
    advisor_.reset();
    projector_.reset();
    charter_.reset();
    sums_.clear();
    tree_.clear();
    if (statement_) {
        statement_->release_contents();
        statement_.reset();
    }
}

}  // namespace lumvex
