// Helpers started ahead of their work: each run reaches every one of them once, a failure of any
// reaches the caller after all are done, and they are ready for the next run.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/waiting_threads.h"

namespace lumvex {
namespace {

TEST(waiting_threads, each_run_reaches_every_helper_once_and_this_thread_as_the_first) {
    for (const std::size_t helpers : {0u, 1u, 5u}) {
        waiting_threads crew(helpers);
        ASSERT_EQ(crew.helpers(), helpers);
        for (int run = 0; run < 50; ++run) {
            std::vector<std::atomic<int>> reached(helpers + 1);
            std::thread::id first;
            crew.run([&](std::size_t t) {
                if (t == 0) first = std::this_thread::get_id();
                ++reached[t];
            });
            EXPECT_EQ(first, std::this_thread::get_id());
            for (std::size_t t = 0; t <= helpers; ++t) EXPECT_EQ(reached[t], 1) << helpers << " " << t;
        }
    }
}

TEST(waiting_threads, a_failure_reaches_the_caller_once_every_helper_is_done) {
    waiting_threads crew(4);
    for (const std::size_t failing : {0u, 3u}) {
        std::atomic<int> finished{0};
        EXPECT_THROW(crew.run([&](std::size_t t) {
            if (t == failing) throw std::runtime_error("failed");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++finished;
        }),
                     std::runtime_error);
        EXPECT_EQ(finished, 4);
    }
    // Ready again afterwards.
    std::atomic<int> reached{0};
    crew.run([&](std::size_t) { ++reached; });
    EXPECT_EQ(reached, 5);
}

}  // namespace
}  // namespace lumvex
