#include "platform/waiting_threads.h"

#include <system_error>

namespace lumvex {

waiting_threads::waiting_threads(std::size_t helpers) : signals_(std::make_unique<signal[]>(helpers)), heaps_(helpers) {
    threads_.reserve(helpers);
    try {
        for (std::size_t h = 0; h < helpers; ++h) threads_.emplace_back(&waiting_threads::serve, this, h);
    } catch (const std::system_error&) {
        // Fewer helpers than asked for when the system gives no more threads.
    }
}

waiting_threads::~waiting_threads() {
    ending_.store(true, std::memory_order_release);
    for (std::size_t h = 0; h < threads_.size(); ++h) {
        signals_[h].round.fetch_add(1, std::memory_order_release);
        signals_[h].round.notify_one();
    }
    for (auto& thread : threads_) thread.join();
}

// Waking a sleeping thread costs the waker a while on a virtual machine, and a dozen woken one
// after another from one thread reach the last one late: each woken helper wakes the next two,
// as in a binary tree, so that all are at work after a few wakings in turn.
void waiting_threads::wake_after(std::size_t from, std::uint32_t round) {
    for (std::size_t h = 2 * from; h < 2 * from + 2 && h < threads_.size(); ++h) {
        signals_[h].round.store(round, std::memory_order_release);
        signals_[h].round.notify_one();
    }
}

void waiting_threads::serve(std::size_t helper) {
    // Beyond the short text kept within a string itself: the allocator makes this thread's heap now.
    heaps_[helper].reserve(256);
    std::atomic<std::uint32_t>& round = signals_[helper].round;
    std::uint32_t done = 0;
    for (;;) {
        round.wait(done, std::memory_order_acquire);
        const std::uint32_t now = round.load(std::memory_order_acquire);
        if (now == done) continue;
        if (ending_.load(std::memory_order_acquire)) return;
        done = now;
        wake_after(helper + 1, now);
        try {
            (*work_)(helper + 1);
        } catch (...) {
            std::lock_guard lock(failure_mutex_);
            if (!failure_) failure_ = std::current_exception();
        }
        if (unfinished_.fetch_sub(1, std::memory_order_acq_rel) == 1) unfinished_.notify_one();
    }
}

void waiting_threads::run(const std::function<void(std::size_t)>& each) {
    work_ = &each;
    failure_ = nullptr;
    unfinished_.store(static_cast<std::uint32_t>(threads_.size()), std::memory_order_relaxed);
    wake_after(0, ++round_);
    std::exception_ptr failed;
    try {
        each(0);
    } catch (...) {
        failed = std::current_exception();
    }
    for (std::uint32_t left = unfinished_.load(std::memory_order_acquire); left != 0;
         left = unfinished_.load(std::memory_order_acquire))
        unfinished_.wait(left, std::memory_order_acquire);
    work_ = nullptr;
    if (!failed) failed = failure_;
    if (failed) std::rethrow_exception(failed);
}

}  // namespace lumvex
