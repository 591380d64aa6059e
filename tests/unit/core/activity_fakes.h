// activity_fakes.h: a main window and a system for the activities, with a message queue that stands in for
// the window's posted messages, a fake clock for the sleeps, and threads that run when the test says so.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/activity.h"
#include "tests/support/core_recorders.h"

// What the window was posted: a thread's end (its number) or a close request.
constexpr int kPostedClose = -1;

class CFakeActivityWindow : public IActivityWindow {
public:
    void SetMenuText(ActivityItem item, const char* pszText) override { m_menu[item] = pszText; }
    bool RunTeamsDialog(char* pszHome, char* pszAway, char* pszDivision) override {
        ++m_nDialogs;
        if (m_onDialog) m_onDialog();
        if (!m_bDialogOk) return false;
        SafeCopyName(pszHome, m_aszPicked[0]);
        SafeCopyName(pszAway, m_aszPicked[1]);
        SafeCopyName(pszDivision, m_aszPicked[2]);
        return true;
    }
    void ShowHiddenConsoles() override { ++m_nConsolesShown; }
    void PostThreadEnded(int nThread) override { Post(nThread); }
    void PostClose() override { Post(kPostedClose); }
    void EndWindow() override { ++m_nEnded; }

    // The posted messages not yet handled, oldest first.
    std::vector<int> Pending() {
        std::lock_guard<std::mutex> hold(m_lock);
        return std::vector<int>(m_queue.begin(), m_queue.end());
    }
    // Hands every posted message to the activity as the window's message loop would; returns what it handled.
    std::vector<int> Pump(CActivity& activity) {
        std::vector<int> handled;
        int nMessage;
        while (Take(&nMessage)) {
            handled.push_back(nMessage);
            Dispatch(activity, nMessage);
        }
        return handled;
    }
    // Waits (a real wait, for tests with real threads) until a message is posted, then handles that one.
    bool PumpOne(CActivity& activity, int nTimeoutMs, int* pMessage) {
        std::unique_lock<std::mutex> hold(m_lock);
        if (!m_posted.wait_for(hold, std::chrono::milliseconds(nTimeoutMs), [this] { return !m_queue.empty(); }))
            return false;
        *pMessage = m_queue.front();
        m_queue.pop_front();
        hold.unlock();
        Dispatch(activity, *pMessage);
        return true;
    }

    std::map<ActivityItem, std::string> m_menu;
    int m_nDialogs = 0;
    bool m_bDialogOk = true;
    std::string m_aszPicked[3];
    std::function<void()> m_onDialog;
    int m_nConsolesShown = 0;
    int m_nEnded = 0;

private:
    static void SafeCopyName(char* pszDest, const std::string& name) {
        const size_t nLen = name.size() < kNameSize - 1 ? name.size() : kNameSize - 1;
        name.copy(pszDest, nLen);
        pszDest[nLen] = '\0';
    }
    static void Dispatch(CActivity& activity, int nMessage) {
        if (nMessage == kPostedClose) {
            activity.OnClose();
        } else {
            activity.OnThreadEnded(nMessage);
        }
    }
    void Post(int nMessage) {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_queue.push_back(nMessage);
        }
        m_posted.notify_all();
    }
    bool Take(int* pMessage) {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_queue.empty()) return false;
        *pMessage = m_queue.front();
        m_queue.pop_front();
        return true;
    }

    std::mutex m_lock;
    std::condition_variable m_posted;
    std::deque<int> m_queue;
};

// A started thread: its body and the priority it was asked for.
struct CFakeThread {
    std::function<void()> body;
    int nPriority;
    bool bRan;
};

class CFakeActivitySystem : public IActivitySystem {
public:
    static constexpr int kRunawaySleeps = 100000;

    ~CFakeActivitySystem() override { JoinAll(); }

    bool StartThread(std::function<void()> body, int nPriority) override {
        if (!m_bThreadsStart) return false;
        if (m_bRealThreads) {
            m_real.emplace_back(std::move(body));
        } else {
            m_threads.push_back({std::move(body), nPriority, false});
        }
        m_priorities.push_back(nPriority);
        return true;
    }
    // The clock moves by the sleep; the test's hook acts at that moment (a save, a key press, a stop).
    void Sleep(int nMilliseconds) override {
        std::function<void(int)> onSleep;
        int nSleep;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_nNowMs += nMilliseconds;
            nSleep = ++m_nSleeps;
            onSleep = m_onSleep;
        }
        if (onSleep) onSleep(nSleep);
        // A loop that never sees its stop would hang the test run: fail it and stop the loops instead.
        if (nSleep == kRunawaySleeps) {
            ADD_FAILURE() << "a worker loop ran " << kRunawaySleeps << " polls without stopping";
            g_bStopWatch = true;
            g_bStopKey = true;
        }
        if (m_nRealSleepMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(m_nRealSleepMs));
    }
    bool GetFileTime(const char* pszPath, int64_t* pTime) override {
        std::lock_guard<std::mutex> hold(m_lock);
        ++m_nFileQueries;
        auto found = m_fileTimes.find(pszPath);
        if (found == m_fileTimes.end()) return false;
        *pTime = found->second;
        return true;
    }
    uint16_t GetKeyState(int nVirtualKey) override {
        std::lock_guard<std::mutex> hold(m_lock);
        m_keysAsked.push_back(nVirtualKey);
        return m_bAllKeysDown || m_downKeys.count(nVirtualKey) ? 0x8001 : 0;
    }
    bool IsGameRunning() override { return m_bGameRunning; }
    void StartGame() override { ++m_nGameStarts; }
    int SetGamePriority(int nClass) override {
        std::lock_guard<std::mutex> hold(m_lock);
        m_priorityCalls.push_back({nClass, m_nNowMs});
        if (m_pLog) m_pLog->AddLine(("[priority " + std::to_string(nClass) + "]").c_str());
        return m_priorityCalls.size() % 2 == 1 ? m_nOldPriority : nClass;
    }
    void MinimiseGame() override {
        std::lock_guard<std::mutex> hold(m_lock);
        m_minimisedAtSleep.push_back(m_nSleeps);
    }

    // Runs the oldest thread not yet run, here in the test's thread, to its end.
    void RunNext() {
        for (size_t i = 0; i < m_threads.size(); ++i) {
            if (!m_threads[i].bRan) {
                Run(i);
                return;
            }
        }
        ADD_FAILURE() << "no thread is waiting to run";
    }
    // Runs the thread started as the nIndex-th (from 0), here in the test's thread.
    void Run(size_t nIndex) {
        ASSERT_LT(nIndex, m_threads.size());
        ASSERT_FALSE(m_threads[nIndex].bRan);
        m_threads[nIndex].bRan = true;
        std::function<void()> body = m_threads[nIndex].body;
        body();
    }
    void JoinAll() {
        for (std::thread& thread : m_real)
            if (thread.joinable()) thread.join();
        m_real.clear();
    }
    void SetFileTime(const std::string& path, int64_t nTime) {
        std::lock_guard<std::mutex> hold(m_lock);
        m_fileTimes[path] = nTime;
    }
    void RemoveFile(const std::string& path) {
        std::lock_guard<std::mutex> hold(m_lock);
        m_fileTimes.erase(path);
    }
    void PressKey(int nKey, bool bDown) {
        std::lock_guard<std::mutex> hold(m_lock);
        if (bDown) {
            m_downKeys[nKey] = true;
        } else {
            m_downKeys.erase(nKey);
        }
    }

    struct CPriorityCall {
        int nClass;
        int64_t nAtMs;
    };

    // Thread starts succeed; run in the test's thread by RunNext, or on real threads.
    bool m_bThreadsStart = true;
    bool m_bRealThreads = false;
    int m_nRealSleepMs = 0;
    std::vector<CFakeThread> m_threads;
    std::vector<int> m_priorities;
    std::function<void(int)> m_onSleep;
    int64_t m_nNowMs = 0;
    int m_nSleeps = 0;
    int m_nFileQueries = 0;
    std::map<std::string, int64_t> m_fileTimes;
    std::map<int, bool> m_downKeys;
    bool m_bAllKeysDown = false;
    std::vector<int> m_keysAsked;
    bool m_bGameRunning = true;
    int m_nGameStarts = 0;
    int m_nOldPriority = 0x20;
    std::vector<CPriorityCall> m_priorityCalls;
    std::vector<int> m_minimisedAtSleep;
    // Where the priority calls are also written, so that their order among the switch's lines shows.
    ILogList* m_pLog = nullptr;

private:
    std::mutex m_lock;
    std::vector<std::thread> m_real;
};
