// thread.cpp (posix): a detached thread; there are no thread priorities to give.
#include "platform/thread.h"

#include <system_error>
#include <thread>
#include <utility>

bool PlatStartThread(std::function<void()> body, int) {
    if (!body) return false;
    try {
        std::thread(std::move(body)).detach();
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}
