// dialog.cpp: the trampoline from the system's dialog procedure to the dialog object.
#include "ui/dialog.h"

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
