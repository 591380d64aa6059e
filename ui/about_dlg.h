// about_dlg.h: the about box (100). Its texts stay English; it shows the system's language identifier.
#pragma once
#include "ui/dialog.h"

class CAboutDlg : public CModalDialog {
protected:
    BOOL OnInit() override;
};
