// archive_commands.cpp: the command lines of the FSH tool (Pictor) and the BIG tool (Arcon), carried out with
// the archive objects instead of starting the tools. Each line opens, uses and closes its own objects, so an
// import queue never outlives the line and an archive is rebuilt at most once per line. An archive opened to
// be changed is first shown to the file guard, which may keep its original; an export shows it each file it
// writes.
#include <cstdio>
#include <cstring>

#include <vector>

#include "big/big_file.h"
#include "common/text.h"
#include "fsh/fsh_file.h"
#include "lang/lang.h"
#include "picture_files/picture_files.h"
#include "platform/files.h"
#include "platform/find_files.h"
#include "script/engine_guard.h"
#include "script/script_engine.h"

namespace {

const char kPictorUnknown[] = "Pictor Error: Unknown syntax - maybe old version?";
const char kArconUnknown[] = "Arcon Error: Unknown syntax";

bool IsSwitch(const char* pszWord, const char* pszSwitch) { return CompareNoCase(pszWord, pszSwitch) == 0; }

// Both tools report through the engine, which counts their flagged lines; a line without a switch and an archive
// is the tool's unknown form. False when the line ends there.
bool StartTool(CScriptEngine& engine, ILogList*& rpToolLog, int32_t nTokens, const char* pszUnknown) {
    rpToolLog = &engine.m_archiveLog;
    if (nTokens >= 3) return true;
    engine.LogError(pszUnknown);
    return false;
}

// The archive objects flag only an archive held by another program; a missing one, or one that is no archive
// of its kind (a compressed one included), would make the line do nothing unseen. The name is the word as the
// script wrote it, so that an unquoted path with blanks shows where it was cut.
template <class TArchive>
bool OpenOrTell(CScriptEngine& engine, TArchive& archive, const char* pszArchive, int nMode) {
    const int nFlaggedBefore = archive.GetErrorCount();
    if (archive.Open(pszArchive, nMode)) return true;
    if (archive.GetErrorCount() == nFlaggedBefore) {
        const bool bThere = PlatFileExists(pszArchive) && !PlatIsDirectory(pszArchive);
        const CLanguageTable& lang = Lang();
        engine.LogErrorPair(bThere ? lang.m_pszErrorArchiveUnreadable : lang.m_pszErrorArchiveMissing, pszArchive);
    }
    return false;
}

bool AnyFileMatches(const char* pszPattern) {
    std::vector<PlatFoundFile> found;
    PlatFindFiles(pszPattern, found);
    for (const PlatFoundFile& file : found)
        if (!file.bDirectory) return true;
    return false;
}

// An import that took no file says so, unless the archive object has already flagged why.
template <class TArchive, class TImport>
void ImportOrTell(CScriptEngine& engine, TArchive& archive, const char* pszPattern, TImport import) {
    const int nFlaggedBefore = archive.GetErrorCount();
    import();
    if (archive.GetErrorCount() == nFlaggedBefore && !AnyFileMatches(pszPattern))
        engine.LogErrorPair(Lang().m_pszErrorNoFileMatches, pszPattern);
}

// Copies one picture of the archive at pszSource into the open destination, then closes the destination (which
// rebuilds it when the picture was queued) and the source.
void CopyPicture(CScriptEngine& engine, CFshFile& destination, const char* pszDestId, const char* pszSource,
                 const char* pszSourceId) {
    CFshFile source;
    if (OpenOrTell(engine, source, pszSource, kFshModeRead)) {
        const int nIndex = source.FindId(pszSourceId);
        const FshEntry* pEntry = nIndex >= 0 ? source.GetEntry(nIndex) : nullptr;
        if (!pEntry) {
            char szLine[kLineSize];
            std::snprintf(szLine, sizeof(szLine), "Error: %s not in %s\r\n", pszSourceId, pszSource);
            engine.LogError(szLine);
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
        if (OpenOrTell(*this, destination, ppszTokens[4], kFshModeModify)) {
            CopyPicture(*this, destination, ppszTokens[3], ppszTokens[2], ppszTokens[1]);
            return;
        }
    }
    if (IsSwitch(pszSwitch, "/e")) {
        if (nTokens < 4) return;
        CEngineOutputGuard guard(*this);
        CFshFile archive;
        archive.SetFileGuard(&guard);
        if (OpenOrTell(*this, archive, ppszTokens[2], kFshModeExport))
            archive.Export(ppszTokens[3], nTokens >= 5 ? ppszTokens[4] : nullptr);
        archive.Close();
    } else if (IsSwitch(pszSwitch, "/i")) {
        if (nTokens < 4) return;
        if (!GuardChange(ppszTokens[2], false)) return;
        CFshFile archive;
        if (OpenOrTell(*this, archive, ppszTokens[2], kFshModeModify)) {
            const char* pszFiles = nTokens >= 5 ? ppszTokens[4] : ppszTokens[3];
            const char* pszIds = nTokens >= 5 ? ppszTokens[3] : nullptr;
            ImportOrTell(*this, archive, pszFiles, [&] { archive.Import(pszFiles, pszIds); });
        }
        archive.Close();
    } else if (IsSwitch(pszSwitch, "/p")) {
        // A picture file converted into the picture's own format; the original is kept as for /i.
        if (nTokens < 5) return;
        if (!GuardChange(ppszTokens[2], false)) return;
        CFshFile archive;
        CPicturePut put;
        if (OpenOrTell(*this, archive, ppszTokens[2], kFshModeModify)) put.Put(archive, ppszTokens[3], ppszTokens[4]);
        archive.Close();
    } else if (IsSwitch(pszSwitch, "/c")) {
        if (nTokens < 6) return;
        if (!GuardChange(ppszTokens[2], false)) return;
        CFshFile destination;
        if (OpenOrTell(*this, destination, ppszTokens[2], kFshModeModify))
            CopyPicture(*this, destination, ppszTokens[3], ppszTokens[4], ppszTokens[5]);
    } else {
        LogError(kPictorUnknown);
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
        if (!OpenOrTell(*this, archive, pszArchive, kBigModeExport)) return;
        for (int32_t i = 3; i < nTokens; ++i) archive.Export(ppszTokens[i]);
        archive.Close();
    } else if (IsSwitch(pszSwitch, "/i")) {
        if (nTokens < 4) return;
        if (!GuardChange(pszArchive, false)) return;
        CBigFile archive;
        if (!OpenOrTell(*this, archive, pszArchive, kBigModeModify)) return;
        for (int32_t i = 3; i < nTokens; ++i)
            ImportOrTell(*this, archive, ppszTokens[i], [&] { archive.Import(ppszTokens[i], nullptr); });
        archive.Close();
    } else if (IsSwitch(pszSwitch, "/is")) {
        if (nTokens < 5) return;
        if (!GuardChange(pszArchive, false)) return;
        CBigFile archive;
        if (!OpenOrTell(*this, archive, pszArchive, kBigModeModify)) return;
        for (int32_t i = 4; i < nTokens; ++i)
            ImportOrTell(*this, archive, ppszTokens[3], [&] { archive.Import(ppszTokens[3], ppszTokens[i]); });
        archive.Close();
    } else {
        LogError(kArconUnknown);
    }
}
