// The Win32 thread start: the body runs at the priority it was started with from its first instruction.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/thread.h"
#include "tests/programs/win_probe.h"

namespace {
TEST(PlatThreadWin, TheBodyRunsAtTheGivenPriority) {
    for (int nPriority : {kThreadPriorityBelowNormal, kThreadPriorityNormal}) {
        std::atomic<bool> bDone{false};
        std::atomic<int> nSeen{99};
        ASSERT_TRUE(PlatStartThread(
            [&] {
                nSeen = ProbeCurrentThreadPriority();
                bDone = true;
            },
            nPriority));
        for (int i = 0; i < 2000 && !bDone; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(bDone);
        EXPECT_EQ(nSeen, nPriority);
    }
}
}  // namespace
