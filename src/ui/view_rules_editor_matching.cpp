#include "ui/view_rules_editor_matching.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QThreadPool>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace lumvex::ui {

// One request: its cancel flag, and whether it has ended.
struct rules_live_match::job {
    std::atomic<bool> cancel{false};
    std::mutex mutex;
    std::condition_variable ended_signal;
    bool ended = false;

    void end() {
        {
            const std::lock_guard lock(mutex);
            ended = true;
        }
        ended_signal.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex);
        ended_signal.wait(lock, [this] { return ended; });
    }
};

rules_live_match::rules_live_match(QObject* parent) : QObject(parent) {}

rules_live_match::~rules_live_match() { cancel_and_wait(); }

void rules_live_match::forget_ended() {
    std::erase_if(running_, [](const std::shared_ptr<job>& j) {
        const std::lock_guard lock(j->mutex);
        return j->ended;
    });
}

void rules_live_match::start(std::vector<categorise_rule> rules, int index, std::span<const statement_line> lines) {
    if (current_) current_->cancel = true;
    forget_ended();
    auto this_job = std::make_shared<job>();
    current_ = this_job;
    running_.push_back(this_job);
    busy_ = true;
    // The object outlives every request (its destructor waits for them), so the request may
    // post its report to it.
    QThreadPool::globalInstance()->start(
        [this, this_job, rules = std::move(rules), index, lines, cancelled = cancelled_] {
            auto found = std::make_shared<rule_matches>();
            try {
                // A set of its own: matching keeps per-set state, one thread at a time.
                const rule_set set(rules);
                *found = match_rule(set, index, lines, &this_job->cancel);
            } catch (const std::exception&) {
                // The window checks the rules before it asks; one that fails all the same, or a
                // statement too large for the memory left, matches nothing.
                *found = rule_matches();
            }
            if (found->cancelled || this_job->cancel) {
                ++*cancelled;
            } else {
                QMetaObject::invokeMethod(
                    this,
                    [this, this_job, found] {
                        if (current_ != this_job) return;
                        busy_ = false;
                        emit finished(found);
                    },
                    Qt::QueuedConnection);
            }
            this_job->end();
        });
}

void rules_live_match::cancel() {
    if (current_) current_->cancel = true;
    current_.reset();
    busy_ = false;
}

void rules_live_match::cancel_and_wait() {
    for (const auto& j : running_) j->cancel = true;
    for (const auto& j : running_) j->wait();
    running_.clear();
    current_.reset();
    busy_ = false;
}

void rules_live_match::wait() {
    if (!current_) return;
    current_->wait();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

}  // namespace lumvex::ui
