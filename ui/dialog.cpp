// dialog.cpp: the trampoline from the system's dialog procedure to the dialog object.
#include "ui/dialog.h"

namespace {

// Dialogs open centred over their owner, the main window centred on the work area of its screen.
void CentreWindow(HWND hWnd) {
    RECT rcWindow;
    GetWindowRect(hWnd, &rcWindow);
    RECT rcArea;
    HWND hOwner = GetWindow(hWnd, GW_OWNER);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoA(MonitorFromWindow(hOwner ? hOwner : hWnd, MONITOR_DEFAULTTONEAREST), &monitor)) return;
    rcArea = monitor.rcWork;
    RECT rcCentre = rcArea;
    if (hOwner && IsWindowVisible(hOwner) && !IsIconic(hOwner)) GetWindowRect(hOwner, &rcCentre);
    const int nWidth = rcWindow.right - rcWindow.left;
    const int nHeight = rcWindow.bottom - rcWindow.top;
    int nX = (rcCentre.left + rcCentre.right - nWidth) / 2;
    int nY = (rcCentre.top + rcCentre.bottom - nHeight) / 2;
    // Keep the whole dialog on the screen.
    if (nX + nWidth > rcArea.right) nX = rcArea.right - nWidth;
    if (nY + nHeight > rcArea.bottom) nY = rcArea.bottom - nHeight;
    if (nX < rcArea.left) nX = rcArea.left;
    if (nY < rcArea.top) nY = rcArea.top;
    SetWindowPos(hWnd, nullptr, nX, nY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

INT_PTR CModalDialog::Run(HWND hParent, int nTemplateId) {
    return DialogBoxParamA(AppInstance(), MAKEINTRESOURCEA(nTemplateId), hParent, Proc,
                           reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CModalDialog::Proc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    if (nMsg == WM_INITDIALOG) SetWindowLongPtrA(hWnd, DWLP_USER, lParam);
    auto* pDlg = reinterpret_cast<CModalDialog*>(GetWindowLongPtrA(hWnd, DWLP_USER));
    // Messages before WM_INITDIALOG (WM_SETFONT) go to the default handling.
    if (!pDlg) return FALSE;
    INT_PTR nResult = FALSE;
    switch (nMsg) {
    case WM_INITDIALOG:
        pDlg->m_hWnd = hWnd;
        CentreWindow(hWnd);
        return pDlg->OnInit();
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            pDlg->OnOK();
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            pDlg->OnCancel();
            return TRUE;
        }
        return pDlg->OnCommand(LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_HELP:
        // F1 in a dialog opens nothing; the main window overrides this through OnMessage.
        if (pDlg->OnMessage(nMsg, wParam, lParam, &nResult)) return nResult;
        return TRUE;
    default:
        return pDlg->OnMessage(nMsg, wParam, lParam, &nResult) ? nResult : FALSE;
    }
}
