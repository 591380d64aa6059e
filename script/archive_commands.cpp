// archive_commands.cpp: the command lines of the FSH tool (Pictor) and the BIG tool (Arcon), carried out with
// the archive objects instead of starting the tools. Each line opens, uses and closes its own objects, so an
// import queue never outlives the line and an archive is rebuilt at most once per line. An archive opened to
// be changed is first shown to the file guard, which may keep its original; an export shows it each file it
// writes.
#include <cstdio>
#include <cstring>

#include "big/big_file.h"
#include "common/text.h"
#include "fsh/fsh_file.h"
#include "picture_files/picture_files.h"
#include "script/engine_guard.h"
#include "script/script_engine.h"

namespace {

const char kPictorUnknown[] = "Pictor Error: Unknown syntax - maybe old version?";
const char kArconUnknown[] = "Arcon Error: Unknown syntax";

bool IsSwitch(const char* pszWord, const char* pszSwitch) { return CompareNoCase(pszWord, pszSwitch) == 0; }

// Both tools report through the engine's log list; a line without a switch and an archive is the tool's unknown
// form. False when the line ends there.
bool StartTool(CScriptEngine& engine, ILogList*& rpToolLog, int32_t nTokens, const char* pszUnknown) {
    rpToolLog = engine.m_pLogList;
    if (nTokens >= 3) return true;
    engine.Log(pszUnknown);
    return false;
}

// Copies one picture of the archive at pszSource into the open destination, then closes the destination (which
// rebuilds it when the picture was queued) and the source.
void CopyPicture(CScriptEngine& engine, CFshFile& destination, const char* pszDestId, const char* pszSource,
                 const char* pszSourceId) {
    CFshFile source;
    if (source.Open(pszSource, kFshModeRead)) {
        const int nIndex = source.FindId(pszSourceId);
        const FshEntry* pEntry = nIndex >= 0 ? source.GetEntry(nIndex) : nullptr;
        if (!pEntry) {
            char szLine[kLineSize];
            std::snprintf(szLine, sizeof(szLine), "Error: %s not in %s\r\n", pszSourceId, pszSource);
            engine.Log(szLine);
        } else {
            destination.CopyFrom(pszSource, pszDestId, pEntry->m_nOffset, pEntry->m_nSize);
        }
    }
    destination.Close();
    source.Close();
}

}  // namespace

void CScriptEngine::CmdPictor(char** ppszTokens, int32_t nTokens) {
    if (!StartTool(*this, g_pFshLog, nTokens, kPictorUnknown)) return;
    const char* pszSwitch = ppszTokens[1];
    // The older copy order: sourceID source destID destination.
    if (std::strlen(pszSwitch) == 4 && nTokens == 5) {
        if (!GuardChange(ppszTokens[4], false)) return;
        CFshFile destination;
        if (destination.Open(ppszTokens[4], kFshModeModify)) {
            CopyPicture(*this, destination, ppszTokens[3], ppszTokens[2], ppszTokens[1]);
            return;
        }
    }
    if (IsSwitch(pszSwitch, "/e")) {
        if (nTokens < 4) return;
        CEngineOutputGuard guard(*this);
        CFshFile archive;
        archive.SetFileGuard(&guard);
        if (archive.Open(ppszTokens[2], kFshModeExport))
            archive.Export(ppszTokens[3], nTokens >= 5 ? ppszTokens[4] : nullptr);
        archive.Close();
    } else if (IsSwitch(pszSwitch, "/i")) {
        if (nTokens < 4) return;
        if (!GuardChange(ppszTokens[2], false)) return;
        CFshFile archive;
        if (archive.Open(ppszTokens[2], kFshModeModify)) {
            if (nTokens >= 5)
                archive.Import(ppszTokens[4], ppszTokens[3]);
            else
                archive.Import(ppszTokens[3], nullptr);
        }
        archive.Close();
    } else if (IsSwitch(pszSwitch, "/p")) {
        // A picture file converted into the picture's own format; the original is kept as for /i.
        if (nTokens < 5) return;
        if (!GuardChange(ppszTokens[2], false)) return;
        CFshFile archive;
        CPicturePut put;
        if (archive.Open(ppszTokens[2], kFshModeModify)) put.Put(archive, ppszTokens[3], ppszTokens[4]);
        archive.Close();
    } else if (IsSwitch(pszSwitch, "/c")) {
        if (nTokens < 6) return;
        if (!GuardChange(ppszTokens[2], false)) return;
        CFshFile destination;
        if (destination.Open(ppszTokens[2], kFshModeModify))
            CopyPicture(*this, destination, ppszTokens[3], ppszTokens[4], ppszTokens[5]);
    } else {
        Log(kPictorUnknown);
    }
}

void CScriptEngine::CmdArcon(char** ppszTokens, int32_t nTokens) {
    if (!StartTool(*this, g_pBigLog, nTokens, kArconUnknown)) return;
    const char* pszSwitch = ppszTokens[1];
    const char* pszArchive = ppszTokens[2];
    if (IsSwitch(pszSwitch, "/l")) return;  // listing is not carried out
    if (IsSwitch(pszSwitch, "/e")) {
        if (nTokens < 4) return;
        CEngineOutputGuard guard(*this);
        CBigFile archive;
        archive.SetFileGuard(&guard);
        if (!archive.Open(pszArchive, kBigModeExport)) return;
        for (int32_t i = 3; i < nTokens; ++i) archive.Export(ppszTokens[i]);
        archive.Close();
    } else if (IsSwitch(pszSwitch, "/i")) {
        if (nTokens < 4) return;
        if (!GuardChange(pszArchive, false)) return;
        CBigFile archive;
        if (!archive.Open(pszArchive, kBigModeModify)) return;
        for (int32_t i = 3; i < nTokens; ++i) archive.Import(ppszTokens[i], nullptr);
        archive.Close();
    } else if (IsSwitch(pszSwitch, "/is")) {
        if (nTokens < 5) return;
        if (!GuardChange(pszArchive, false)) return;
        CBigFile archive;
        if (!archive.Open(pszArchive, kBigModeModify)) return;
        for (int32_t i = 4; i < nTokens; ++i) archive.Import(ppszTokens[3], ppszTokens[i]);
        archive.Close();
    } else {
        Log(kArconUnknown);
    }
}
