// switch_guard.h: lets one switch (or restore of the originals) run at a time without ever waiting: the user
// interface thread must not block on a worker that is itself waiting for the window to take a log line.
#pragma once
#include <atomic>

class CSwitchGuard {
public:
    explicit CSwitchGuard(std::atomic<bool>& bBusy) : m_bBusy(bBusy), m_bOwner(!bBusy.exchange(true)) {}
    ~CSwitchGuard() {
        if (m_bOwner) m_bBusy = false;
    }
    CSwitchGuard(const CSwitchGuard&) = delete;
    CSwitchGuard& operator=(const CSwitchGuard&) = delete;
    bool Owner() const { return m_bOwner; }

private:
    std::atomic<bool>& m_bBusy;
    const bool m_bOwner;
};
