/*
 * Checks how a workspace ties a statement to its utilities and to two charts and a text output.
 * The logging classes add an entry to a shared log and mostly pass the call on to the recording
 * classes, so a test can compare both the order of calls across outputs and what was recorded. The
 * tests follow a workspace from empty, through loading, refreshing and reloading, to cleared.
 * Drawing happens on refresh or render, not on load, so tests that look at points or advice call
 * one of those first.
 */
#include <string>
#include <vector>

#include "analysis_support.h"
#include "platform/errors.h"

namespace lumvex::testing {
namespace {

// Ports that write every call into one shared log, so that the order across outputs shows.
using call_log = std::vector<std::string>;

// Each override writes its log entry before it forwards, so the log shows calls in the order they
// arrived. The end of an update is only logged.
class logging_series : public recording_series {
public:
    logging_series(series_kind kind, std::string name, call_log& log)
        : recording_series(kind), name_(std::move(name)), log_(log) {}
    void clear() override {
        log_.push_back(name_ + " clear");
        recording_series::clear();
    }
    void add_point(double value, std::string_view label, colour point_colour) override {
        log_.push_back(name_ + " point " + std::string(label));
        recording_series::add_point(value, label, point_colour);
    }
    void end_update() override { log_.push_back(name_ + " end"); }

private:
    std::string name_;
    // A reference, not a copy: the log must outlive every series and chart that writes to it.
    call_log& log_;
};

class logging_chart : public recording_chart {
public:
    logging_chart(std::string name, call_log& log) : name_(std::move(name)), log_(log) {}
    // The chart keeps ownership of the new series and hands out a plain pointer. The series takes
    // the chart's name, which is how entries of the two charts are told apart in one log. Any kind
    // other than bar is logged as a line.
    chart_series* add_series(series_kind kind) override {
        log_.push_back(name_ + (kind == series_kind::bar ? " add bar" : " add line"));
        series.push_back(std::make_unique<logging_series>(kind, name_, log_));
        return series.back().get();
    }

private:
    std::string name_;
    call_log& log_;
};

class logging_text : public recording_text {
public:
    explicit logging_text(call_log& log) : log_(log) {}
    void clear() override {
        log_.push_back("advice clear");
        recording_text::clear();
    }
    void append_line(std::string_view line) override {
        // The text of the line is left out, so the log can be compared for order and count without
        // depending on the wording of the advice.
        log_.push_back("advice line");
        recording_text::append_line(line);
    }
    void end_update() override { log_.push_back("advice end"); }

private:
    call_log& log_;
};

class workspace_test : public analysis_test {};

TEST_F(workspace_test, empty_workspace_has_nothing_and_refreshes_quietly) {
    EXPECT_EQ(workspace.statement(), nullptr);
    EXPECT_EQ(workspace.utility_count(), 0);
    EXPECT_NO_THROW(workspace.refresh());
    EXPECT_NO_THROW(workspace.clear());
    EXPECT_TRUE(budget.series.empty());
    EXPECT_TRUE(projection.series.empty());
    EXPECT_TRUE(advice.recorded().empty());
}

TEST_F(workspace_test, load_attaches_charter_projector_and_advisor_in_order) {
    auto statement = make_statement(worked_example());
    // Taken before the move, because the local pointer is null afterwards and the address is
    // needed for the comparisons below.
    bank_statement* raw = statement.get();
    workspace.replace_statement(std::move(statement), budget, projection, advice);
    EXPECT_EQ(workspace.statement(), raw);
    ASSERT_EQ(workspace.utility_count(), 3);
    EXPECT_EQ(&workspace.utility_at(0), &workspace.the_charter());
    EXPECT_EQ(&workspace.utility_at(1), &workspace.the_projector());
    EXPECT_EQ(&workspace.utility_at(2), &workspace.the_advisor());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(&workspace.utility_at(i).statement(), raw);
}

TEST_F(workspace_test, utility_outside_the_list_is_an_out_of_range_error) {
    const auto expect_error = [&](int index) {
        try {
            (void)workspace.utility_at(index);
            ADD_FAILURE() << "no error for " << index;
        } catch (const lumvex::error& e) {
            EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(index) + ")");
        }
    };
    // With no statement loaded the list is empty, so even index 0 is out of range, and the named
    // accessors throw as well.
    expect_error(0);
    EXPECT_THROW((void)workspace.the_charter(), lumvex::error);
    EXPECT_THROW((void)workspace.the_projector(), lumvex::error);
    EXPECT_THROW((void)workspace.the_advisor(), lumvex::error);
    load(worked_example());
    // Three utilities are attached after a load, so 3 is the first index past the end.
    expect_error(3);
    expect_error(-1);
}

TEST_F(workspace_test, refresh_empties_the_advice_only_after_both_charts_are_drawn) {
    call_log log;
    logging_chart budget_log("budget", log);
    logging_chart projection_log("projection", log);
    logging_text advice_log(log);
    workspace.replace_statement(make_statement(worked_example()), budget_log, projection_log, advice_log);
    advice_log.append_line("old advice");
    // Drops what loading and the old advice line logged, leaving only the calls of the refresh.
    // The old line stays recorded until the refresh clears it.
    log.clear();
    workspace.refresh();

    // The series are added during the refresh, since the log was emptied after the load. The full
    // sequence is 30 entries: 4 for the budget, 15 for the projection (add, clear, 12 months, end)
    // and 11 for the advice (clear, 9 lines, end).
    call_log expected = {"budget add bar", "budget clear",        "budget point Profit",
                         "budget end",     "projection add line", "projection clear"};
    for (int k = 1; k <= 12; ++k) expected.push_back("projection point Month " + std::to_string(k));
    expected.push_back("projection end");
    expected.push_back("advice clear");
    for (int i = 0; i < 9; ++i) expected.push_back("advice line");
    expected.push_back("advice end");
    EXPECT_EQ(log, expected);
    // Nine, not ten: the old advice is gone.
    EXPECT_EQ(advice_log.recorded().size(), 9u);
}

TEST_F(workspace_test, repeated_refreshes_and_new_statements_reuse_the_series) {
    load(worked_example());
    workspace.refresh();
    workspace.refresh();
    load({{2007, 1, 1, 5, "Salary"}});
    workspace.refresh();
    // Three refreshes over two statements still leave one series in each chart.
    ASSERT_EQ(budget.series.size(), 1u);
    ASSERT_EQ(projection.series.size(), 1u);
    EXPECT_EQ(budget.first()->kind(), series_kind::bar);
    EXPECT_EQ(projection.first()->kind(), series_kind::line);
    ASSERT_EQ(projection.first()->points.size(), 12u);
    // The only line is 5 for Salary, so the first month is 5.
    EXPECT_EQ(projection.first()->points[0].value, 5.0);
}

TEST_F(workspace_test, second_load_discards_the_exclusions) {
    load(worked_example());
    workspace.the_projector().add_exclusion("Rent");
    workspace.refresh();
    // Leaving out Rent lifts the first month from 40 to 80; the same statement loaded again gives
    // 40 below.
    EXPECT_EQ(projection.first()->points[0].value, 80.0);
    load(worked_example());
    EXPECT_TRUE(workspace.the_projector().exclusions().empty());
    EXPECT_EQ(workspace.the_advisor().excluded_text(), "");
    workspace.refresh();
    EXPECT_EQ(projection.first()->points[0].value, 40.0);
    EXPECT_EQ(advice.recorded()[0],
              "By not excluding any types of expenses you will have a monthly profit of ZAR  40.00.");
}

// The sums are built once after a load, by the first refresh or render: edits told before it
// are not followed in sums not built yet, and what is shown is what a fresh workspace shows.
TEST_F(workspace_test, the_sums_are_built_by_the_first_refresh_or_render_after_a_load) {
    for (const bool by_render : {false, true}) {
        SCOPED_TRACE(by_render ? "render" : "refresh");
        // On the second pass this load replaces a statement whose sums were already built, so it
        // must also put tracking back to false.
        load(worked_example());
        workspace.rebuild_tree();
        EXPECT_FALSE(workspace.sums().tracking());
        // Each edit changes the statement first and is told to the workspace afterwards. The added
        // line goes to the end, hence the index of the last line; the removal is told with the
        // index the line had before it went.
        statement().line_at(0).line_category().set_name("Fuel");
        workspace.line_changed(0);
        statement().add_line(make_line(encode_date(2007, 1, 20), "late", -12.5, "Fuel"));
        workspace.line_inserted(statement().line_count() - 1);
        statement().remove_line(statement().line_at(1));
        workspace.line_removed(1);
        EXPECT_FALSE(workspace.sums().tracking());
        if (by_render)
            workspace.render();
        else
            workspace.refresh();
        ASSERT_TRUE(workspace.sums().tracking());

        statement_workspace fresh{settings};
        recording_chart fresh_budget;
        recording_chart fresh_projection;
        recording_text fresh_advice;
        // The fresh workspace takes ownership of its statement, so it gets a separate one filled
        // with the edited lines.
        auto copy = std::make_unique<test_statement>();
        for (const statement_line& line : statement().lines()) copy->add_line(line);
        fresh.replace_statement(std::move(copy), fresh_budget, fresh_projection, fresh_advice);
        fresh.refresh();
        EXPECT_EQ(advice.recorded(), fresh_advice.recorded());
        expect_same_points(budget, fresh_budget, "budget");
        expect_same_points(projection, fresh_projection, "projection");
        EXPECT_EQ(workspace.sums().net(), statement().category_total(""));
    }
}

TEST_F(workspace_test, clear_destroys_utilities_and_statement) {
    load(worked_example());
    workspace.refresh();
    workspace.clear();
    EXPECT_EQ(workspace.statement(), nullptr);
    EXPECT_EQ(workspace.utility_count(), 0);
    EXPECT_NO_THROW(workspace.refresh());
    // Index 1 was valid while the statement was loaded.
    EXPECT_THROW((void)workspace.utility_at(1), lumvex::error);
    // The outputs keep what they last showed.
    EXPECT_EQ(advice.recorded().size(), 9u);
}

}  // namespace
}  // namespace lumvex::testing
