// window_controls.cpp: the window calls behind the core's controls.
#include "ui/window_controls.h"

void CWindowLogList::AddLine(const char* pszText) {
    if (!m_hList || !pszText) return;
    // The list has the sort style: inserting at -1 appends, adding would sort.
    const LRESULT nIndex = SendMessageA(m_hList, LB_INSERTSTRING, static_cast<WPARAM>(-1),
                                        reinterpret_cast<LPARAM>(pszText));
    // Selecting the new line scrolls it into view.
    if (nIndex >= 0) SendMessageA(m_hList, LB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
}

void CWindowLogList::Clear() {
    if (!m_hList) return;
    // Each delete answers the lines that remain; an empty list answers LB_ERR.
    while (SendMessageA(m_hList, LB_DELETESTRING, 0, 0) > 0) {
    }
}

void CWindowLabel::SetText(const char* pszText) {
    if (m_hLabel) SendMessageA(m_hLabel, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pszText ? pszText : ""));
}

void CWindowButton::SetText(const char* pszText) {
    if (m_hButton) SendMessageA(m_hButton, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pszText ? pszText : ""));
}

void CWindowButton::Enable(bool bEnable) {
    // EnableWindow from another thread is a synchronous call into the window's thread as well.
    if (m_hButton) EnableWindow(m_hButton, bEnable ? TRUE : FALSE);
}
