// thread.h: worker threads that are started and never joined. Whoever starts one learns of its end only from
// something the thread itself does as its last act (the main window gets a posted message).
#pragma once
#include <functional>

// Win32 thread priorities (THREAD_PRIORITY_*).
constexpr int kThreadPriorityBelowNormal = -1;
constexpr int kThreadPriorityNormal = 0;

// Runs body on a new thread with the default stack size at the thread priority (elsewhere than on Windows
// the priority is ignored). The thread is detached. False when no thread could be started; body then never
// runs.
bool PlatStartThread(std::function<void()> body, int nPriority);
