// app.h: the application object: the one settings record, the start, the main window, the end.
#pragma once
#include "core/settings.h"

class CKickoraApp {
public:
    // The whole run: start, the main window until it closes, save, end. Returns the process's exit code.
    int Run();

    CSettings m_settings;

private:
    void ReadProgramFolder();
};
