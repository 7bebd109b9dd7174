/*
 * Reads month folders on the global thread pool and brings the results back to the reader's
 * thread. read() makes a job that the reader and the pool task share; the task posts its progress
 * and its history as queued calls, so busy_, done_ and total_ are never changed on the worker. A
 * posted call does nothing once its job is no longer current_. Each job marks itself ended as its
 * last step, which wait() and the destructor block on.
 */
#include "ui/month_history_reader.h"

#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <condition_variable>
#include <mutex>

namespace lumvex::ui {

// One read: its cancel flag, and whether it has ended, for wait().
struct month_history_reader::job {
    std::atomic<bool> cancel{false};
    std::mutex mutex;
    std::condition_variable ended_signal;
    bool ended = false;
};

month_history_reader::month_history_reader(QObject* parent) : QObject(parent), slow_(new QTimer(this)) {
    slow_->setSingleShot(true);
    slow_->setInterval(300);
    connect(slow_, &QTimer::timeout, this, [this] {
        if (busy_) emit progress(done_, total_);
    });
}

month_history_reader::~month_history_reader() {
    // Every job is cancelled before the first wait, so that all of them wind down together and not
    // one after another.
    for (const auto& j : running_) j->cancel = true;
    for (const auto& j : running_) {
        std::unique_lock lock(j->mutex);
        j->ended_signal.wait(lock, [&] { return j->ended; });
    }
}

void month_history_reader::read(const std::string& folder, const std::string& skip) {
    if (current_) current_->cancel = true;
    // Only ended jobs may be dropped: the destructor has to find the others here to wait for them.
    std::erase_if(running_, [](const std::shared_ptr<job>& j) {
        const std::lock_guard lock(j->mutex);
        return j->ended;
    });
    auto this_job = std::make_shared<job>();
    current_ = this_job;
    running_.push_back(this_job);
    busy_ = true;
    done_ = 0;
    total_ = 0;
    slow_->start();
    QPointer<month_history_reader> self(this);
    QThreadPool::globalInstance()->start([self, this_job, folder, skip] {
        month_folder_reading how;
        how.skip = skip;
        how.cancel = &this_job->cancel;
        how.progress = [self, this_job](int done, int total) {
            QMetaObject::invokeMethod(
                self.data(),
                [self, this_job, done, total] {
                    if (!self || self->current_ != this_job) return;
                    self->done_ = done;
                    self->total_ = total;
                    // While slow_ still runs, the counts are only stored; its timeout then emits
                    // the latest ones.
                    if (!self->slow_->isActive()) emit self->progress(done, total);
                },
                Qt::QueuedConnection);
        };
        auto history = std::make_shared<month_history>(read_month_folder(folder, how));
        if (!this_job->cancel)
            QMetaObject::invokeMethod(
                self.data(),
                [self, this_job, history] {
                    // A newer read may have started after this call was queued, so the job is
                    // checked again here.
                    if (!self || self->current_ != this_job) return;
                    self->busy_ = false;
                    self->slow_->stop();
                    ++self->reported_;
                    emit self->finished(history);
                },
                Qt::QueuedConnection);
        // Last: the reader waits for this before it goes, so nothing here outlives it.
        {
            const std::lock_guard lock(this_job->mutex);
            this_job->ended = true;
        }
        this_job->ended_signal.notify_all();
    });
}

void month_history_reader::wait() {
    if (!current_) return;
    std::unique_lock lock(current_->mutex);
    current_->ended_signal.wait(lock, [this] { return current_->ended; });
}

}  // namespace lumvex::ui
