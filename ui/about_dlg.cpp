// about_dlg.cpp: the about box.
#include "ui/about_dlg.h"

#include <cstdio>

#include "common/text.h"
#include "lang/lang.h"
#include "ui/resource.h"

// Takes the version text already in the dialog's control, appends the system's language identifier
// and writes the result back to the same control.
BOOL CAboutDlg::OnInit() {
    char szVersion[kLineSize] = {};
    GetDlgItemTextA(m_hWnd, IDC_ABOUT_VERSION, szVersion, sizeof(szVersion));
    char szText[1100];
    std::snprintf(szText, sizeof(szText), "%s    (OS LangID: %d)", szVersion, static_cast<int>(GetOsLanguage()));
    SetDlgItemTextA(m_hWnd, IDC_ABOUT_VERSION, szText);
    return TRUE;
}
