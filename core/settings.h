// settings.h: the one settings record of the patch manager and its file Kickora.cfg in the program folder.
#pragma once
#include <cstdint>

#include "common/log_list.h"
#include "core/controls.h"
#include "platform/files.h"

// Longest team or division name: 19 characters and the terminator.
constexpr int kNameSize = 20;
// Size of Kickora.cfg.
constexpr int kSettingsFileSize = 333;
// The settings file's name, relative to the program folder.
constexpr const char* kSettingsFileName = "Kickora.cfg";

// What the settings dialog edits: the run options that the runner reads once per script, and the two choices
// of the start.
struct CRunOptions {
    bool m_bInternal;
    int32_t m_nShowMode;
    char m_szShell[kMaxPath];
    bool m_bStartGame;
    bool m_bAutoActivate;
};

// The installed patches as one whole copy.
struct CInstalledNames {
    char m_szHome[kNameSize];
    char m_szAway[kNameSize];
    char m_szDivision[kNameSize];
};

class CSettings {
public:
    CSettings();
    virtual ~CSettings() = default;

    // Reads Kickora.cfg from the program folder. A missing file clears m_bConfigFound; a file whose first
    // byte is 0 is ignored; a short file fills the fields it holds whole. Leaves m_szAppDir current.
    void Load();
    // Writes Kickora.cfg through a temporary file that then replaces the old one, so that a failure never
    // leaves a damaged file. Takes g_nLanguage into m_nLanguage first. Leaves m_szAppDir current. False when
    // the file could not be written (the old one stays).
    bool Save();

    // A switch on a worker thread reads what the window writes, and the other way round. These copy the
    // shared fields under one small lock that guards the copy only, so neither side ever waits for the other's
    // work. Load and Save take the lock too. The fields themselves may be read directly by the side that
    // alone writes them (the window: run options, key; the running switch: installed names).
    CRunOptions GetRunOptions() const;
    void SetRunOptions(const CRunOptions& options);
    uint8_t GetForceKey() const;
    void SetForceKey(uint8_t nKey);
    CInstalledNames GetInstalledNames() const;
    // A null name leaves that patch as it is recorded.
    void SetInstalledNames(const char* pszHome, const char* pszAway, const char* pszDivision);

    char m_szAppDir[kMaxPath];
    char m_szGameDir[kMaxPath];
    char m_szUserFile[kMaxPath];
    char m_szShell[kMaxPath];
    char m_szHome[kNameSize];
    char m_szAway[kNameSize];
    char m_szDivision[kNameSize];
    int32_t m_nShowMode;
    bool m_bStartGame;
    bool m_bAutoActivate;
    bool m_bInternal;
    bool m_bConfigFound;
    int32_t m_nLanguage;
    uint8_t m_nForceKey;

    // Controls of the main window, not owned; null when there is no window.
    ILogList* m_pLogList;
    IButton* m_pActivateButton;
    IButton* m_pCleanupButton;
    ILabel* m_pHomeLabel;
    ILabel* m_pAwayLabel;
    ILabel* m_pDivisionLabel;
};

// The record, for the worker threads; published by the main window before it opens. Not owned.
extern CSettings* g_pSettings;

// Appends a line to the log list of g_pSettings; does nothing without record, log list or text.
void LogLine(const char* pszText);
