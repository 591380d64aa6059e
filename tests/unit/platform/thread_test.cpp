// Worker threads that nobody joins, and the key state.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/keyboard.h"
#include "platform/thread.h"

namespace {
// Waits a bounded time for a detached thread to report.
bool WaitFor(const std::atomic<bool>& bDone) {
    // Gives up after 2000 sleeps of at least 1 ms, about two seconds or more. The flag is read
    // once more on return, so a report during the last sleep counts.
    for (int i = 0; i < 2000 && !bDone; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return bDone;
}

TEST(PlatThread, RunsTheBodyOnAThreadOfItsOwnAtEitherPriority) {
    for (int nPriority : {kThreadPriorityBelowNormal, kThreadPriorityNormal}) {
        std::atomic<bool> bDone{false};
        std::atomic<bool> bOtherThread{false};
        const std::thread::id caller = std::this_thread::get_id();
        // The body stores bOtherThread before bDone, so once the wait has seen bDone the other
        // flag holds its final value.
        ASSERT_TRUE(PlatStartThread(
            [&] {
                bOtherThread = std::this_thread::get_id() != caller;
                bDone = true;
            },
            nPriority));
        ASSERT_TRUE(WaitFor(bDone)) << "priority " << nPriority;
        EXPECT_TRUE(bOtherThread) << "priority " << nPriority;
    }
}

TEST(PlatThread, AnEmptyBodyStartsNothing) {
    EXPECT_FALSE(PlatStartThread(nullptr, kThreadPriorityNormal));
}

#ifndef _WIN32
// Asks for all 256 codes; code that polls for a key press simply sees none here.
TEST(PlatKeyboard, NoKeyIsEverPressedWithoutWindows) {
    for (int nKey = 0; nKey < 256; ++nKey) EXPECT_EQ(PlatGetAsyncKeyState(nKey), 0) << nKey;
}
#endif
}  // namespace
