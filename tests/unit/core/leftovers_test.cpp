// Temporary files that a killed run leaves: each writer of ours is stopped between writing its temporary file
// and putting it in place (the fault seam), and the next write of its kind, a restore or the program's start
// removes exactly that leftover, while files of other programs that look alike stay.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/fault_seam.h"
#include "common/replacement_file.h"
#include "common/text.h"
#include "core/originals.h"
#include "core/patcher_start.h"
#include "core/switch_journal.h"
#include "platform/files.h"
#include "platform/find_files.h"
#include "tests/support/patch_world.h"
#include "tests/support/script_scenario.h"

namespace {

using Names = std::set<std::string>;

// The names of the files in the folder, one level.
Names FilesIn(const std::string& folder) {
    Names names;
    std::vector<PlatFoundFile> found;
    PlatFindFiles((folder + "\\*").c_str(), found);
    for (const PlatFoundFile& file : found)
        if (!file.bDirectory) names.insert(file.szName);
    return names;
}

// The names in the folder that begin with the kind's mark "<kind>~" and end with ".tmp".
Names OwnIn(const std::string& folder, const std::string& kind) {
    Names own;
    for (const std::string& name : FilesIn(folder))
        if (name.rfind(kind + "~", 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0)
            own.insert(name);
    return own;
}

// Files of other programs whose names come close to ours.
Names WriteLookAlikes(const std::string& folder, const std::string& kind) {
    const Names names = {kind + "~x.dat~1A2.tmp",        kind + "~x.dat~1a2b.tmp", kind + "~x.dat~1A2B.tmp.bak",
                         "x" + kind + "~x.dat~1A2B.tmp", kind + "-x.dat~1A2B.tmp", kind + "1A2B.tmp",
                         kind + "~x.dat1A2B.tmp"};
    for (const std::string& name : names) WriteFileText(folder + "\\" + name, "another program's");
    return names;
}

// Kills every replace whose target ends with the suffix. The run goes on in this process, so the hook notes the
// temporary files of the kind at the moment of the kill, and Revive puts back what the rest of the run removed:
// a killed program would have done nothing more.
class CKill {
public:
    CKill(const std::string& suffix, const std::string& folder, const std::string& kind) : m_folder(folder) {
        SetFaultHook([this, suffix, kind](FaultPoint point, const char* pszWhat) {
            const std::string what = pszWhat;
            if (point != FaultPoint::Replace || what.size() < suffix.size() ||
                what.compare(what.size() - suffix.size(), suffix.size(), suffix) != 0)
                return FaultAction::None;
            for (const std::string& name : OwnIn(m_folder, kind)) m_left[name] = ReadFileString(m_folder + "\\" + name);
            return FaultAction::Kill;
        });
    }
    ~CKill() { SetFaultHook(nullptr); }
    void Revive() {
        SetFaultHook(nullptr);
        for (const auto& [name, bytes] : m_left)
            if (!PlatFileExists((m_folder + "\\" + name).c_str())) WriteFileText(m_folder + "\\" + name, bytes);
    }

private:
    std::string m_folder;
    std::map<std::string, std::string> m_left;
};

struct LeftoverCase {
    const char* what;
    const char* kind;
    const char* suffix;                                // the target whose replace is killed
    std::function<std::string(CPatchWorld&)> folder;   // where the leftover lies
    std::function<void(CPatchWorld&)> write;           // a write of that kind
    std::function<void(CPatchWorld&)> cleaner;         // the other one that removes it: a restore, the start
    std::function<void(CPatchWorld&)> next = nullptr;  // the next write, when it is not another such write
};

void RunInData(CPatchWorld& w, const std::string& script) {
    ASSERT_TRUE(PlatChangeDir((w.m_game + "\\data").c_str()));
    CScriptHarness harness;
    harness.RunText(script, "..\\..\\prog\\s.bat");
}

void Keep(CPatchWorld& w, const char* pszName) {
    ASSERT_TRUE(PlatChangeDir((w.m_game + "\\data").c_str()));
    COriginals originals(w.m_prog.c_str(), w.m_game.c_str());
    originals.BeforeChange(pszName);
}

void Restore(CPatchWorld& w) {
    Keep(w, "kits.dat");
    WriteFileText(w.m_game + "\\data\\kits.dat", "patched");
    RestoreOriginalFiles(w.m_prog.c_str(), w.m_game.c_str(), nullptr, nullptr);
}

void Start(CPatchWorld& w) {
    CSettings settings;
    SafeCopy(settings.m_szAppDir, sizeof(settings.m_szAppDir), w.m_prog.c_str());
    char szNote[kLineSize];
    LoadPatcherSettings(settings, szNote, sizeof(szNote));
}

const LeftoverCase kCases[] = {
    {"COPY", kCopyTempKind, "b.txt", [](CPatchWorld& w) { return w.m_game + "\\data"; },
     [](CPatchWorld& w) { RunInData(w, "COPY a.txt b.txt\r\n"); }, Restore},
    {"COPY onto another file of the folder", kCopyTempKind, "b.txt", [](CPatchWorld& w) { return w.m_game + "\\data"; },
     [](CPatchWorld& w) { RunInData(w, "COPY a.txt b.txt\r\n"); }, Restore,
     [](CPatchWorld& w) { RunInData(w, "COPY a.txt c.txt\r\n"); }},
    {"Kickora.cfg", kSettingsTempKind, "Kickora.cfg", [](CPatchWorld& w) { return w.m_prog; },
     [](CPatchWorld& w) { w.m_settings.Save(); }, Start},
    {"a kept original", kKeepTempKind, "kits.dat", [](CPatchWorld& w) { return w.m_prog + "\\Originals"; },
     [](CPatchWorld& w) { Keep(w, "kits.dat"); }, Restore},
    {"the list of created files", kKeepTempKind, kCreatedListName,
     [](CPatchWorld& w) { return w.m_prog + "\\Originals"; }, [](CPatchWorld& w) { Keep(w, "fresh.dat"); }, Restore},
    {"a restore", kRestoreTempKind, "game\\data\\kits.dat", [](CPatchWorld& w) { return w.m_game + "\\data"; }, Restore,
     Restore},
    {"the switch journal", kJournalTempKind, kSwitchJournalName, [](CPatchWorld& w) { return w.m_prog; },
     [](CPatchWorld& w) { w.m_patcher.Switch("Alpha", "", "", true); }, Start,
     [](CPatchWorld& w) { w.m_patcher.Switch("Beta", "", "", true); }},
};

TEST(Leftovers, TheNextWriteOfTheirKindARestoreOrTheStartRemovesOnlyOurs) {
    for (const LeftoverCase& c : kCases) {
        for (const bool bByCleaner : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (bByCleaner ? ", then the restore or start" : ", then the next write"));
            CPatchWorld w;
            w.AddTeam("Alpha");
            w.AddTeam("Beta");
            ASSERT_TRUE(PlatMakeDir((w.m_game + "\\data").c_str()));
            WriteFileText(w.m_game + "\\data\\a.txt", "A");
            WriteFileText(w.m_game + "\\data\\kits.dat", "the game's kits");

            const std::string folder = c.folder(w);
            {
                CKill kill(c.suffix, folder, c.kind);
                c.write(w);
                kill.Revive();
            }
            const Names leftovers = OwnIn(folder, c.kind);
            ASSERT_EQ(leftovers.size(), 1u);
            // Originals is ours alone: a file of another program there would be one more kept file.
            const bool bOurFolder = c.kind == std::string(kKeepTempKind);
            const Names others = bOurFolder ? Names() : WriteLookAlikes(folder, c.kind);
            if (!PlatIsDirectory((w.m_prog + "\\Originals").c_str())) PlatMakeDir((w.m_prog + "\\Originals").c_str());

            (bByCleaner ? c.cleaner : c.next ? c.next : c.write)(w);
            const Names after = FilesIn(folder);
            for (const std::string& name : leftovers) EXPECT_EQ(after.count(name), 0u) << name;
            for (const std::string& name : others) EXPECT_EQ(after.count(name), 1u) << name;
            // Nor has the write left one of its own.
            for (const std::string& name : OwnIn(folder, c.kind)) EXPECT_EQ(others.count(name), 1u) << name;
        }
    }
}

}  // namespace
