// originals_put_back.cpp: puts the kept originals back into the game folder and removes what patches created.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/replacement_file.h"
#include "common/stream_copy.h"
#include "common/text.h"
#include "core/folder_path.h"
#include "core/originals.h"
#include "lang/lang.h"
#include "platform/find_files.h"
#include "platform/files.h"

namespace {

bool IsKeepLeftover(const char* pszName) {
    const size_t nLen = std::strlen(pszName);
    const size_t nPrefix = std::strlen(kKeepTempPrefix);
    return nLen > nPrefix + 4 && CompareNoCaseN(pszName, kKeepTempPrefix, nPrefix) == 0 &&
           CompareNoCase(pszName + nLen - 4, ".tmp") == 0;
}

// The kept files below pszFolder, as paths relative to Originals ('\' between folders).
void ListKept(const std::string& folder, const std::string& relative, std::vector<std::string>& kept) {
    std::vector<PlatFoundFile> found;
    PlatFindFiles((folder + "\\*").c_str(), found);
    for (const PlatFoundFile& file : found) {
        const std::string path = relative.empty() ? file.szName : relative + "\\" + file.szName;
        if (file.bDirectory) {
            ListKept(folder + "\\" + file.szName, path, kept);
        } else if (relative.empty() && COriginalsStore::IsListName(file.szName)) {
            continue;
        } else if (relative.empty() && IsKeepLeftover(file.szName)) {
            // A keep that was cut short; its game file was never touched.
            PlatDeleteFile((folder + "\\" + file.szName).c_str());
        } else {
            kept.push_back(path);
        }
    }
}

std::vector<std::string> ListKept(const COriginalsStore& store) {
    std::vector<std::string> kept;
    if (PlatIsDirectory(store.Folder().c_str())) ListKept(store.Folder(), "", kept);
    std::sort(kept.begin(), kept.end(),
              [](const std::string& a, const std::string& b) { return CompareNoCase(a.c_str(), b.c_str()) < 0; });
    return kept;
}

void RemoveEmptyFolders(const std::string& folder) {
    std::vector<PlatFoundFile> found;
    PlatFindFiles((folder + "\\*").c_str(), found);
    for (const PlatFoundFile& file : found)
        if (file.bDirectory) RemoveEmptyFolders(folder + "\\" + file.szName);
    PlatRemoveDir(folder.c_str());  // refused while it holds anything
}

// True when both streams hold the same bytes from their start.
bool SameBytes(FILE* pA, FILE* pB, int64_t nLength) {
    std::vector<char> a(kStreamCopyBlock), b(kStreamCopyBlock);
    if (!SeekStream(pA, 0) || !SeekStream(pB, 0)) return false;
    while (nLength > 0) {
        const size_t len = nLength < static_cast<int64_t>(a.size()) ? static_cast<size_t>(nLength) : a.size();
        if (std::fread(a.data(), 1, len, pA) != len || std::fread(b.data(), 1, len, pB) != len) return false;
        if (std::memcmp(a.data(), b.data(), len) != 0) return false;
        nLength -= static_cast<int64_t>(len);
    }
    return true;
}

// A game file that already holds its original (a patch that put it back itself, or a read-only file that no
// patch could change) is left as it is: a write would only fail or cost time.
bool HoldsOriginal(const std::string& target, FILE* pKept, int64_t nLength) {
    FILE* pTarget = IsFile(target) ? PlatOpenFile(target.c_str(), "rb") : nullptr;
    if (!pTarget) return false;
    int64_t nTargetLength = -1;
    const bool bSame = PlatGetFileLength(pTarget, &nTargetLength) && nTargetLength == nLength &&
                       SameBytes(pTarget, pKept, nLength);
    std::fclose(pTarget);
    return bSame;
}

bool PutBack(const COriginalsStore& store, const std::string& relative) {
    const std::string target = store.GamePath(relative);
    FILE* pKept = PlatOpenFile(store.KeptPath(relative).c_str(), "rb");
    int64_t nLength = 0;
    if (!pKept || !PlatGetFileLength(pKept, &nLength)) {
        if (pKept) std::fclose(pKept);
        return false;
    }
    bool bOk = HoldsOriginal(target, pKept, nLength);
    // A patch may have removed the file's folders.
    if (!bOk && MakeFoldersOf(store.GameDir(), relative)) {
        CReplacementFile output;
        CCopyBlock block;
        bOk = output.CreateBeside(target.c_str()) && CopyStreamRange(output.Stream(), pKept, 0, nLength, block) &&
              output.CommitTo(target.c_str());
    }
    std::fclose(pKept);
    return bOk && PlatDeleteFile(store.KeptPath(relative).c_str());
}

void LogPathLine(ILogList* pLog, const char* pszMessage, const std::string& relative) {
    if (!pLog) return;
    char szLine[kLineSize];
    std::snprintf(szLine, sizeof(szLine), "%s %s", pszMessage, relative.c_str());
    pLog->AddLine(szLine);
}

// Removes the folders that patches made and that are empty again, the deepest first, and returns the ones
// that stay: a folder that still holds a file (the user's, or one a patch left) is not ours to remove yet.
std::vector<std::string> RemoveMadeFolders(const COriginalsStore& store, std::vector<std::string> made,
                                           ILogList* pLog) {
    std::sort(made.begin(), made.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    std::vector<std::string> remaining;
    for (const std::string& relative : made) {
        const std::string folder = store.GamePath(relative);
        if (!PlatIsDirectory(folder.c_str())) continue;  // never made, or gone already
        if (PlatRemoveDir(folder.c_str()))
            LogPathLine(pLog, Lang().m_pszOriginalRemoved, relative);
        else
            remaining.push_back(relative);
    }
    return remaining;
}

}  // namespace

COriginalsCount CountOriginals(const char* pszAppDir, const char* pszGameDir, ILogList* pLog) {
    const CLanguageTable& lang = Lang();
    const COriginalsStore store(pszAppDir, pszGameDir);
    COriginalsCount count;
    if (!store.Usable()) return count;
    for (const std::string& relative : ListKept(store)) {
        ++count.m_nPutBack;
        LogPathLine(pLog, lang.m_pszRestoreWillPutBack, relative);
    }
    for (const std::string& relative : store.ReadCreated()) {
        if (!IsFile(store.GamePath(relative))) continue;
        ++count.m_nRemoved;
        LogPathLine(pLog, lang.m_pszRestoreWillRemove, relative);
    }
    return count;
}

bool RestoreOriginalFiles(const char* pszAppDir, const char* pszGameDir, ILogList* pLog, COriginalsCount* pDone) {
    const CLanguageTable& lang = Lang();
    const COriginalsStore store(pszAppDir, pszGameDir);
    COriginalsCount done;
    if (pDone) *pDone = done;
    // Without a game folder the kept files have no place to go back to; they wait for it.
    const std::vector<std::string> kept = store.Usable() ? ListKept(store) : std::vector<std::string>();
    const std::vector<std::string> created = store.Usable() ? store.ReadCreated() : std::vector<std::string>();
    const std::vector<std::string> made = store.Usable() ? store.ReadMadeFolders() : std::vector<std::string>();
    if (kept.empty() && created.empty() && made.empty()) {
        if (store.Usable()) RemoveEmptyFolders(store.Folder());
        if (pLog) pLog->AddLine(lang.m_pszNothingToRestore);
        return false;
    }

    for (const std::string& relative : kept) {
        if (PutBack(store, relative)) {
            ++done.m_nPutBack;
            LogPathLine(pLog, lang.m_pszOriginalRestored, relative);
        } else {
            LogPathLine(pLog, lang.m_pszErrorRestoring, relative);
        }
    }
    std::vector<std::string> remaining;
    for (const std::string& relative : created) {
        const std::string target = store.GamePath(relative);
        if (!IsFile(target)) continue;  // never made, or removed by its own cleanup
        if (PlatDeleteFile(target.c_str())) {
            ++done.m_nRemoved;
            LogPathLine(pLog, lang.m_pszOriginalRemoved, relative);
        } else {
            LogPathLine(pLog, lang.m_pszErrorRemovingCreated, relative);
            remaining.push_back(relative);
        }
    }
    store.WriteCreated(remaining);
    store.WriteMadeFolders(RemoveMadeFolders(store, made, pLog));
    RemoveEmptyFolders(store.Folder());

    if (pLog) {
        char szLine[kLineSize];
        std::snprintf(szLine, sizeof(szLine), "%s %d%s %d", lang.m_pszRestoreCountBack, done.m_nPutBack,
                      lang.m_pszRestoreCountRemoved, done.m_nRemoved);
        pLog->AddLine(szLine);
    }
    if (pDone) *pDone = done;
    return true;
}
