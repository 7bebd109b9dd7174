#include "platform/waiting_threads.h"

#include <system_error>

namespace lumvex {

waiting_threads::waiting_threads(std::size_t helpers) : heaps_(helpers) {
    threads_.reserve(helpers);
    try {
        for (std::size_t h = 0; h < helpers; ++h) threads_.emplace_back(&waiting_threads::serve, this, h);
    } catch (const std::system_error&) {
        // Fewer helpers than asked for when the system gives no more threads.
    }
}

waiting_threads::~waiting_threads() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    work_come_.notify_all();
    for (auto& thread : threads_) thread.join();
}

void waiting_threads::serve(std::size_t helper) {
    // Beyond the short text kept within a string itself: the allocator makes this thread's heap now.
    heaps_[helper].reserve(256);
    std::size_t done = 0;
    for (;;) {
        std::unique_lock lock(mutex_);
        work_come_.wait(lock, [&] { return ending_ || round_ != done; });
        if (round_ == done) return;  // ending, and no run left to take part in
        done = round_;
        const auto* work = work_;
        lock.unlock();
        std::exception_ptr failed;
        try {
            (*work)(helper + 1);
        } catch (...) {
            failed = std::current_exception();
        }
        lock.lock();
        if (failed && !failure_) failure_ = failed;
        if (--unfinished_ == 0) work_done_.notify_one();
    }
}

void waiting_threads::run(const std::function<void(std::size_t)>& each) {
    {
        std::lock_guard lock(mutex_);
        work_ = &each;
        unfinished_ = threads_.size();
        failure_ = nullptr;
        ++round_;
    }
    work_come_.notify_all();
    std::exception_ptr failed;
    try {
        each(0);
    } catch (...) {
        failed = std::current_exception();
    }
    std::unique_lock lock(mutex_);
    work_done_.wait(lock, [&] { return unfinished_ == 0; });
    work_ = nullptr;
    if (!failed) failed = failure_;
    lock.unlock();
    if (failed) std::rethrow_exception(failed);
}

}  // namespace lumvex
