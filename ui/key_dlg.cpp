// key_dlg.cpp: key capture by polling the asynchronous key states, as the key thread itself sees keys.
#include "ui/key_dlg.h"

#include <cstdio>

#include "core/force_key.h"
#include "platform/keyboard.h"
#include "ui/dialog_texts.h"
#include "ui/key_name.h"
#include "ui/resource.h"

namespace {

constexpr UINT_PTR kCaptureTimer = 4;
constexpr UINT kCapturePeriodMs = 100;
// Codes 1 to 4 are the mouse buttons and Break: never captured.
constexpr int kFirstKey = 5;
constexpr int kLastKey = 254;
// The "down now" bit of the asynchronous key state.
constexpr uint16_t kKeyDown = 0x8000;

constexpr CDialogText kHotkeyTexts[] = {
    {IDC_HOTKEY_WARNING, &CLanguageTable::m_pszKeyWarning},
    {IDC_HOTKEY_EXPLANATION, &CLanguageTable::m_pszKeyExplanation},
    {IDC_HOTKEY_PROMPT, &CLanguageTable::m_pszKeyPrompt},
    {IDC_HOTKEY_REFUSED, &CLanguageTable::m_pszKeyRefused},
};

}  // namespace

BOOL CHotkeyDlg::OnInit() {
    // Forget presses from before the dialog opened (the "pressed since the last query" bit), and keep apart the
    // keys still held from opening it: Alt+F would otherwise make Alt the key at the first tick.
    for (int nKey = kFirstKey; nKey <= kLastKey; ++nKey)
        m_abHeld[nKey] = (PlatGetAsyncKeyState(nKey) & kKeyDown) != 0;
    ApplyTexts(m_hWnd, kHotkeyTexts);
    const CLanguageTable& lang = Lang();
    SetWindowTextA(m_hWnd, lang.m_pszKeyTitle);
    char szKey[96];
    FormatKeyName(m_nKey, szKey, sizeof(szKey));
    char szCurrent[192];
    std::snprintf(szCurrent, sizeof(szCurrent), "%s %s", lang.m_pszKeyCurrent, szKey);
    SetDlgItemTextA(m_hWnd, IDC_HOTKEY_CURRENT, szCurrent);
    SetTimer(m_hWnd, kCaptureTimer, kCapturePeriodMs, nullptr);
    return TRUE;
}

bool CHotkeyDlg::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult) {
    (void)lParam;
    if (nMsg != WM_TIMER || wParam != kCaptureTimer) return false;
    OnTimer();
    *pResult = TRUE;
    return true;
}

void CHotkeyDlg::OnTimer() {
    // The highest code wins: where the system reports left and right Shift, Ctrl and Alt apart, a left Shift
    // press gives the left Shift code (A0), not the generic one (10).
    int nFound = 0;
    for (int nKey = kFirstKey; nKey <= kLastKey; ++nKey) {
        const uint16_t nState = PlatGetAsyncKeyState(nKey);
        if (m_abHeld[nKey]) {
            // Its press began before the dialog; the key counts again from its next press.
            if ((nState & kKeyDown) == 0) m_abHeld[nKey] = false;
            continue;
        }
        // A key the game needs would minimise it while the player types or moves in a menu.
        if (nState != 0 && IsForceKeyAllowed(nKey)) nFound = nKey;
    }
    if (nFound == 0) return;
    m_nKey = static_cast<uint8_t>(nFound);
    // One key per dialog: no later tick may replace it before the close request arrives.
    KillTimer(m_hWnd, kCaptureTimer);
    PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
}
