// teams_dlg.h: the team selection dialog (131): home team, away team and division for a by-hand switch,
// offered from the patch folders, the installed ones preselected.
#pragma once
#include "common/text.h"
#include "core/settings.h"
#include "ui/dialog.h"

class CTeamsDlg : public CModalDialog {
public:
    // Set by the caller: the program folder and the installed names. Not owned.
    CSettings* m_pSettings = nullptr;
    // Results after IDOK; empty for "[No patch]". A division is named without its leading '_'.
    char m_szHome[kNameSize] = {};
    char m_szAway[kNameSize] = {};
    char m_szDivision[kNameSize] = {};

protected:
    BOOL OnInit() override;
    void OnOK() override;
    // F1 opens the help, as in the main window: choosing teams is where a new user first needs it.
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult) override;

private:
    // The offered folders into the lists, and a line for each folder left out.
    void FillLists(HWND hHome, HWND hDivision);
    void TakeChoice(int nListId, char* pszName);

    char m_szText[kLineSize] = {};
};
