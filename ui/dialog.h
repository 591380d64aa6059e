// dialog.h: the one dialog procedure of the program and the small base every dialog derives from. A dialog
// keeps its data in public members: the caller fills them before Run and reads them after IDOK.
#pragma once
#include <windows.h>

class CModalDialog {
public:
    virtual ~CModalDialog() = default;
    // Runs the dialog of the resource modally and returns how it ended (IDOK, IDCANCEL, or -1 when it could
    // not be created).
    INT_PTR Run(HWND hParent, int nTemplateId);

protected:
    // Members to controls, language texts, enabling. TRUE lets the system focus the first control.
    virtual BOOL OnInit() { return TRUE; }
    // A command other than IDOK and IDCANCEL; true when handled.
    virtual bool OnCommand(int nId, int nCode) {
        (void)nId;
        (void)nCode;
        return false;
    }
    // Controls to members, then the end.
    virtual void OnOK() { EndDialog(m_hWnd, IDOK); }
    virtual void OnCancel() { EndDialog(m_hWnd, IDCANCEL); }
    // Any other message; true when handled, with *pResult the dialog procedure's return value.
    virtual bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult) {
        (void)nMsg;
        (void)wParam;
        (void)lParam;
        (void)pResult;
        return false;
    }

    HWND Item(int nId) const { return GetDlgItem(m_hWnd, nId); }

    HWND m_hWnd = nullptr;

private:
    static INT_PTR CALLBACK Proc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
};

// The program's module, for resources.
HINSTANCE AppInstance();
