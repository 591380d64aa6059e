// patch_check.cpp: every patch folder of the program folder, its scripts in pairs (an install and the cleanup
// that takes it out again), and the report.
#include "core/patch_check.h"

#include <algorithm>
#include <set>
#include <vector>

#include "common/text.h"
#include "core/check_report.h"
#include "core/patch_folder.h"
#include "core/team_choices.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "script/check_path.h"
#include "script/script_check.h"

namespace {

struct CScriptPair {
    const char* pszInstall;
    const char* pszCleanup;
};
const CScriptPair kTeamPairs[] = {{"install-h.bat", "cleanup-h.bat"}, {"install-a.bat", "cleanup-a.bat"}};
const CScriptPair kDivisionPairs[] = {{"install.bat", "cleanup.bat"}};

struct CPatchFolder {
    std::string name;  // as the report names it: "Teams\Leeds", "_Premier"
    std::string path;
    bool bDivision;
    bool bNameTooLong;
};

// The team folders, then the division folders, each group in the order of their names; a folder whose name the
// game cannot store is listed to be named, not checked.
std::vector<CPatchFolder> ListPatchFolders(const std::string& appDir) {
    const CTeamFolders listed = ListTeamFolders(appDir.c_str());
    std::vector<CPatchFolder> folders;
    for (bool bDivision : {false, true}) {
        std::vector<CPatchFolder> group;
        for (const std::string& name : bDivision ? listed.m_divisions : listed.m_teams) {
            char szFolder[kMaxPath];
            if (!FormPatchFolder(appDir.c_str(), name.c_str(), bDivision, szFolder)) continue;
            const std::string shown = bDivision ? "_" + name : std::string(kTeamsFolderName) + "\\" + name;
            group.push_back({shown, ResolvePath(appDir, szFolder), bDivision, false});
        }
        for (const std::string& shown : listed.m_tooLong)
            if ((shown[0] == '_') == bDivision) group.push_back({shown, std::string(), bDivision, true});
        std::sort(group.begin(), group.end(), [](const CPatchFolder& a, const CPatchFolder& b) {
            return CompareNoCase(a.name.c_str(), b.name.c_str()) < 0;
        });
        folders.insert(folders.end(), group.begin(), group.end());
    }
    return folders;
}

// A finding about a whole script (no line) or, without script, about the folder.
CFinding AboutScript(FindingKind kind, const char* pszScript, const char* pszDetail) {
    CFinding finding{kind, pszScript, 0, "", pszDetail, "", false};
    return finding;
}

// A file of the game: inside the game folder (when it is known) and outside the program folder, whose patch
// folders keep the backups the scripts make.
bool IsGameFile(const CCheckSetup& setup, const std::string& path) {
    if (IsInside(setup.appDir, path)) return false;
    return setup.gameDir.empty() || IsInside(setup.gameDir, path);
}

// What the install changes in the game and its cleanup never writes: the patch's kit stays in the game.
void FindWhatStays(const CCheckSetup& setup, const CScriptCheckResult& install, const CScriptCheckResult& cleanup,
                   std::vector<CFinding>& findings) {
    std::set<std::string> wholeFiles;
    std::set<std::string> names;
    for (const CChange& write : cleanup.changes) {
        wholeFiles.insert(PathKey(write.path));
        if (!write.name.empty()) names.insert(PathKey(write.path) + '\n' + write.name);
    }
    std::set<std::string> reported;
    for (const CChange& change : install.changes) {
        // A copy of a game file as it is (the original kept for the cleanup) brings nothing of the patch.
        if (!IsGameFile(setup, change.path) || (!change.copyOf.empty() && IsGameFile(setup, change.copyOf))) continue;
        const std::string key = PathKey(change.path);
        const bool bWritten =
            change.name.empty()
                ? wholeFiles.count(key) > 0
                : names.count(key + '\n' + change.name) > 0 ||
                      std::any_of(cleanup.changes.begin(), cleanup.changes.end(), [&](const CChange& write) {
                          return write.name.empty() && PathKey(write.path) == key;
                      });
        if (bWritten || !reported.insert(key + '\n' + change.name).second) continue;
        CFinding finding{change.kindIfStays, change.script, change.nLine, change.line, change.file, "", false};
        if (!change.name.empty()) finding.detail = change.name + " (" + change.file + ")";
        findings.push_back(finding);
    }
}

// One side of a patch: its install and its cleanup, the cleanup checked as it would run after the install.
void CheckPair(const CCheckSetup& setup, CScriptEngine& engine, CDirectoryCache& cache, const CPatchFolder& folder,
               const CScriptPair& pair, std::vector<CFinding>& findings) {
    const bool bInstall = PlatFileExists(ResolvePath(folder.path, pair.pszInstall).c_str());
    const bool bCleanup = PlatFileExists(ResolvePath(folder.path, pair.pszCleanup).c_str());
    if (bInstall && !bCleanup)
        findings.push_back(AboutScript(FindingKind::NoCleanup, pair.pszInstall, pair.pszCleanup));
    if (bCleanup && !bInstall)
        findings.push_back(AboutScript(FindingKind::NoInstall, pair.pszCleanup, pair.pszInstall));
    CFileModel model(cache);
    CScriptCheckResult install;
    CScriptCheckResult cleanup;
    if (bInstall) CScriptCheck(engine, model, folder.path).Check(pair.pszInstall, install);
    if (bCleanup) CScriptCheck(engine, model, folder.path).Check(pair.pszCleanup, cleanup);
    std::vector<CFinding> side = install.findings;
    if (bInstall && bCleanup) FindWhatStays(setup, install, cleanup, side);
    side.insert(side.end(), cleanup.findings.begin(), cleanup.findings.end());
    // In the order of the scripts and their lines: what stays belongs to the install's line that changed it.
    std::stable_sort(side.begin(), side.end(), [&](const CFinding& a, const CFinding& b) {
        const bool bCleanupA = a.script == pair.pszCleanup;
        const bool bCleanupB = b.script == pair.pszCleanup;
        return bCleanupA != bCleanupB ? bCleanupB : a.nLine < b.nLine;
    });
    findings.insert(findings.end(), side.begin(), side.end());
}

}  // namespace

CCheckSummary CheckPatches(const CCheckSetup& setup, ILogList& report) {
    const std::string title = std::string(Lang().m_pszCheckTitle) + " " + setup.appDir;
    report.AddLine(title.c_str());
    ReportNextSwitch(setup, report);

    CCheckSummary summary;
    CScriptEngine engine;
    CDirectoryCache cache;
    for (const CPatchFolder& folder : ListPatchFolders(setup.appDir)) {
        if (setup.pStop && *setup.pStop) break;
        std::vector<CFinding> findings;
        if (folder.bNameTooLong) {
            findings.push_back(AboutScript(FindingKind::NameTooLong, "", ""));
        } else {
            const CScriptPair* pPairs = folder.bDivision ? kDivisionPairs : kTeamPairs;
            const size_t nPairs = folder.bDivision ? 1 : 2;
            for (size_t i = 0; i < nPairs; ++i) CheckPair(setup, engine, cache, folder, pPairs[i], findings);
        }
        ++summary.nPatches;
        if (!findings.empty()) ++summary.nPatchesWithFindings;
        summary.nFindings += static_cast<int>(findings.size());
        for (const CFinding& finding : findings) report.AddLine(FormatFinding(folder.name, finding).c_str());
    }
    const std::string closing = FormatCheckSummary(summary.nPatches, summary.nPatchesWithFindings, summary.nFindings);
    report.AddLine(closing.c_str());
    return summary;
}
