#include "platform/Handoff.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

// A job on a kept thread gives its value or its error, runs beside the
// caller, and is waited for when its future is left unread, so that it may
// use what the caller holds.
TEST(KeptThreads, AsyncGivesTheJobsResultOrErrorAndIsWaitedForWhenLeft) {
    const std::thread::id caller = std::this_thread::get_id();
    KeptFuture<std::thread::id> where = KeptThreads::shared().async([] { return std::this_thread::get_id(); });
    EXPECT_NE(where.get(), caller);

    KeptFuture<int> bad = KeptThreads::shared().async([]() -> int { throw std::runtime_error("나쁨"); });
    EXPECT_THROW(bad.get(), std::runtime_error);

    std::atomic<int> done{0};
    {
        KeptFuture<void> left = KeptThreads::shared().async([&done] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            done = 1;
        });
        ASSERT_TRUE(left.valid());
    }
    EXPECT_EQ(done.load(), 1);

    // Moving another job's future in waits for the one it replaces.
    KeptFuture<void> slot = KeptThreads::shared().async([&done] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        done = 2;
    });
    slot = KeptThreads::shared().async([] {});
    EXPECT_EQ(done.load(), 2);
    slot.wait();
}
