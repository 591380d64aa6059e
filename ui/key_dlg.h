// key_dlg.h: the Force-Windows key dialog (129). The user defines the key by pressing it; the dialog has no
// buttons. m_nKey goes in before Run and comes out after, however the dialog ended.
#pragma once
#include <cstdint>

#include "ui/dialog.h"

class CHotkeyDlg : public CModalDialog {
public:
    uint8_t m_nKey = 0;

protected:
    BOOL OnInit() override;
    // Enter is one of the game's keys: it neither becomes the key nor ends the dialog (Esc does).
    void OnOK() override {}
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult) override;

private:
    void OnTimer();

    // Keys that were down when the dialog opened (Alt and F of its mnemonic), ignored until released once.
    bool m_abHeld[256] = {};
};
