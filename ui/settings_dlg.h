// settings_dlg.h: the settings dialog (130): interpreter, its path, the script window, game start and
// auto-activation. The main window fills the members before Run and takes them back after IDOK.
#pragma once
#include "core/settings_choices.h"
#include "ui/dialog.h"

class CSettingsDlg : public CModalDialog, public CSettingsChoices {
public:
    // A new dialog has no radio button checked and both check boxes clear. m_szShell is only shown in edit
    // 1020 and changes only through the file browser.
    CSettingsDlg() : CSettingsChoices{0, -1, 0, -1, {}} {}

protected:
    BOOL OnInit() override;
    bool OnCommand(int nId, int nCode) override;
    void OnOK() override;

private:
    void MembersToControls();
    void ControlsToMembers();
    void UpdateEnabling();
    void BrowseShell();
};
