// app.cpp: WinMain and the application's start and end.
#include "ui/app.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/patcher_start.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "ui/main_dlg.h"
#include "ui/resource.h"

namespace {
HINSTANCE g_hInstance = nullptr;
CKickoraApp g_app;
}  // namespace

HINSTANCE AppInstance() {
    return g_hInstance;
}

int CKickoraApp::Run() {
    // The common controls 6 of the manifest, for the look of the system.
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    auto pMainDlg = std::make_unique<CMainDlg>();
    ReadProgramFolder();
    pMainDlg->ConnectControls(m_settings);

    m_settings.m_szGameDir[0] = '\0';
    CPatcher::ReadGameDir(m_settings.m_szGameDir, kMaxPath - 1);
    m_settings.m_szUserFile[0] = '\0';
    CPatcher::FormUserFilePath(m_settings.m_szGameDir, m_settings.m_szUserFile, sizeof(m_settings.m_szUserFile));

    LoadPatcherSettings(m_settings, pMainDlg->m_szStartNote, sizeof(pMainDlg->m_szStartNote));

    pMainDlg->SetSettings(&m_settings);
    if (!pMainDlg->m_patcher.AttachSettings(&m_settings)) {
        // Before the main window, without an owner; switches then end with the system's beep.
        MessageBoxA(nullptr, Lang().m_pszErrorLoadingWave, "Kickora", MB_OK);
    }

    pMainDlg->Run(nullptr, IDD_MAIN);

    m_settings.Save();
    pMainDlg.reset();
    return 0;
}

// The current directory is the program folder (at most 259 characters, without a final backslash).
void CKickoraApp::ReadProgramFolder() {
    std::memset(m_settings.m_szAppDir, 0, sizeof(m_settings.m_szAppDir));
    if (!PlatGetCurrentDir(m_settings.m_szAppDir, sizeof(m_settings.m_szAppDir))) {
        m_settings.m_szAppDir[0] = '\0';
        return;
    }
    const size_t nLen = std::strlen(m_settings.m_szAppDir);
    if (nLen > 0 && m_settings.m_szAppDir[nLen - 1] == '\\') m_settings.m_szAppDir[nLen - 1] = '\0';
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR pszCmdLine, int nShowCmd) {
    (void)hPrevInstance;
    (void)pszCmdLine;
    (void)nShowCmd;
    g_hInstance = hInstance;
    return g_app.Run();
}
