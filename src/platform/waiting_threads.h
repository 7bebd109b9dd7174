#pragma once
// Threads started before the work they will share, waiting until it comes. On a virtual machine
// starting a thread, and the heap the allocator makes for it at its first allocation, cost up to
// a millisecond each and stall the threads already running; a batch of a few milliseconds spread
// over a dozen threads made on the spot pays that at its start. Started early (the report starts
// them while the statement loads), they cost the batch nothing.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lumvex {

class waiting_threads {
public:
    // Starts that many helpers, each of which makes its heap and then waits.
    explicit waiting_threads(std::size_t helpers);
    // Ends the helpers once they are waiting again.
    ~waiting_threads();
    waiting_threads(const waiting_threads&) = delete;
    waiting_threads& operator=(const waiting_threads&) = delete;

    [[nodiscard]] std::size_t helpers() const { return threads_.size(); }
    // Runs each(0) on this thread and each(1) to each(helpers()) on the helpers, and returns once
    // all have returned; the first failure of any is thrown here then. One run at a time.
    void run(const std::function<void(std::size_t)>& each);

private:
    // What one helper waits on, alone on its cache line: the number of the run it is to take.
    struct alignas(64) signal {
        std::atomic<std::uint32_t> round{0};
    };

    void serve(std::size_t helper);
    // Wakes the helpers that the one numbered from (this thread: 0, helper h: h + 1) wakes.
    void wake_after(std::size_t from, std::uint32_t round);

    std::unique_ptr<signal[]> signals_;
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::uint32_t round_ = 0;                 // raised for each run, so that a helper takes each once
    std::atomic<std::uint32_t> unfinished_{0};  // helpers still at the current run
    std::atomic<bool> ending_{false};
    std::mutex failure_mutex_;
    std::exception_ptr failure_;
    std::vector<std::string> heaps_;  // one allocation of each helper's own, kept while it runs
    std::vector<std::thread> threads_;
};

}  // namespace lumvex
