// window_controls.h: the log list, labels and buttons of the main window as the core sees them. Every call is
// a synchronous window call (SendMessage), so a worker thread may use them: the call runs on the user
// interface thread, which never waits for a worker.
#pragma once
#include <windows.h>

#include "common/log_list.h"
#include "core/controls.h"

class CWindowLogList : public ILogList {
public:
    void Attach(HWND hList) { m_hList = hList; }
    void AddLine(const char* pszText) override;
    void Clear();

private:
    HWND m_hList = nullptr;
};

class CWindowLabel : public ILabel {
public:
    void Attach(HWND hLabel) { m_hLabel = hLabel; }
    void SetText(const char* pszText) override;

private:
    HWND m_hLabel = nullptr;
};

class CWindowButton : public IButton {
public:
    void Attach(HWND hButton) { m_hButton = hButton; }
    void SetText(const char* pszText) override;
    void Enable(bool bEnable) override;

private:
    HWND m_hButton = nullptr;
};
