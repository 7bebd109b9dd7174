#pragma once
// The rules window's live list, matched off the window's thread: a statement of a million lines
// costs the window nothing while the user types. Each request cancels the one that runs (it stops
// within a few lines), and only the latest request reports.

#include <QObject>
#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "analysis/categorise_rules.h"

namespace lumvex {
class statement_line;
}

namespace lumvex::ui {

class rules_live_match : public QObject {
    Q_OBJECT
public:
    explicit rules_live_match(QObject* parent = nullptr);
    // Cancels what runs and waits for it: nothing reads the lines after this.
    ~rules_live_match() override;

    // Matches rule index of rules against lines, which must stay as they are until the request
    // has ended (cancel_and_wait() or wait()).
    void start(std::vector<categorise_rule> rules, int index, std::span<const statement_line> lines);
    // Cancels the latest request: it stops soon and does not report.
    void cancel();
    // Cancels every request and waits until none runs; none reports.
    void cancel_and_wait();
    // Waits for the latest request, then delivers its report at once (for tests).
    void wait();
    [[nodiscard]] bool busy() const { return busy_; }
    // Requests that ended cancelled, for tests.
    [[nodiscard]] int cancelled() const { return cancelled_->load(); }

signals:
    // The latest request's lines; what it matched is for the rules it was given.
    void finished(std::shared_ptr<const lumvex::rule_matches> found);

private:
    struct job;
    void forget_ended();

    std::shared_ptr<job> current_;
    std::vector<std::shared_ptr<job>> running_;  // the current request and cancelled ones not yet ended
    std::shared_ptr<std::atomic<int>> cancelled_ = std::make_shared<std::atomic<int>>(0);
    bool busy_ = false;
};

}  // namespace lumvex::ui
