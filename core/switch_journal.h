// switch_journal.h: the journal of a running switch, beside Kickora.cfg, so that a switch cut off midway (a
// power cut, the program killed) is known at the next start and the next switch cleans up what had begun.
//
// Its format, ours, in lines that end with CR LF, fields separated by a tab:
//   Kickora switch journal 1
//   old <home> <away> <division>        the installed names before the switch
//   new <home> <away> <division>        the names the switch installs
//   start <script> <name>               one line before each script starts, in order
// The file is written beside its place and replaced in one step, put on disk each time, and removed when the
// switch has saved the settings.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/settings.h"

constexpr const char* kSwitchJournalName = "Kickora.jnl";

// What a journal tells.
struct CSwitchRecord {
    CInstalledNames m_old{};
    CInstalledNames m_new{};
    struct Started {
        std::string script;
        std::string name;
    };
    std::vector<Started> m_started;
};

// Reads a journal's bytes; false for bytes that are not a whole journal head (the first three lines). Every
// name is cut at the size of an installed name; a line of another kind is passed over.
bool ParseSwitchJournal(const char* pData, size_t nSize, CSwitchRecord* pRecord);

// The installed names after a switch cut off so: the new name of each patch whose install script had started,
// the old one of the others (so that the next switch runs their cleanup again).
CInstalledNames NamesAfterCutOff(const CSwitchRecord& record);

class CSwitchJournal {
public:
    // Starts the journal of a switch in the program folder. False when it could not be written; the switch goes
    // on without one.
    bool Begin(const char* pszAppDir, const CInstalledNames& old, const CInstalledNames& next);
    // Adds the script that starts now (its name in the patch folder, the team or division it belongs to).
    void ScriptStarts(const char* pszScript, const char* pszName);
    // Removes the journal: the switch has ended and its names are saved.
    void End();

private:
    bool Write() const;

    std::string m_path;
    std::string m_text;
};

// At start: when a journal lies beside Kickora.cfg, a switch was cut off. The settings take the names of
// NamesAfterCutOff and are saved, the journal is removed, and pszLine gets the line that says so and which
// scripts had started. False, and no line, without a journal.
bool RecoverCutOffSwitch(CSettings& settings, char* pszLine, size_t nSize);
