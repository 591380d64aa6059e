// originals_put_back.cpp: removes what patches created and puts the kept folders and files back into the game
// folder, in an order that works: a folder that took a file's name goes before the file comes back, and a file
// that took a folder's name before the folder is made again.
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
#include "platform/files.h"
#include "platform/find_files.h"
#include "platform/names.h"

namespace {

// What Originals holds: the kept files and the kept folders, as paths relative to it ('\' between folders).
// A keep cut short by an earlier version of ours: "~kp<hex>.tmp".
bool IsEarlierKeepLeftover(const char* pszName) {
    const size_t nLen = std::strlen(pszName);
    return nLen > 7 && std::strncmp(pszName, "~kp", 3) == 0 && CompareNoCase(pszName + nLen - 4, ".tmp") == 0;
}

struct CKeptTree {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

void ListKept(const std::string& folder, const std::string& relative, CKeptTree& kept) {
    std::vector<PlatFoundFile> found;
    PlatFindFiles((folder + "\\*").c_str(), found);
    for (const PlatFoundFile& file : found) {
        const std::string path = relative.empty() ? file.szName : relative + "\\" + file.szName;
        if (file.bDirectory) {
            kept.folders.push_back(path);
            ListKept(folder + "\\" + file.szName, path, kept);
        } else if (relative.empty() && PlatSameName(file.szName, kCreatedListName)) {
            continue;
        } else if (relative.empty() && (IsOwnLeftover(file.szName) || IsEarlierKeepLeftover(file.szName))) {
            // A keep or a list write that was cut short; its game file was never touched.
            PlatDeleteFile((folder + "\\" + file.szName).c_str());
        } else {
            kept.files.push_back(path);
        }
    }
}

bool ComesFirst(const std::string& a, const std::string& b) {
    return CompareNoCase(a.c_str(), b.c_str()) < 0;
}

size_t Depth(const std::string& path) {
    return static_cast<size_t>(std::count(path.begin(), path.end(), '\\'));
}

CKeptTree ListKept(const COriginalsStore& store) {
    CKeptTree kept;
    if (PlatIsDirectory(store.Folder().c_str())) ListKept(store.Folder(), "", kept);
    std::sort(kept.files.begin(), kept.files.end(), ComesFirst);
    // Parents before their folders.
    std::sort(kept.folders.begin(), kept.folders.end(), [](const std::string& a, const std::string& b) {
        return Depth(a) != Depth(b) ? Depth(a) < Depth(b) : ComesFirst(a, b);
    });
    return kept;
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
        bOk = output.CreateOwn(kRestoreTempKind, target.c_str()) &&
              CopyStreamRange(output.Stream(), pKept, 0, nLength, block) && output.CommitTo(target.c_str());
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

// Removes the listed files, then the listed folders, the deepest first; what cannot go stays listed.
std::vector<std::string> RemoveCreated(const COriginalsStore& store, ILogList* pLog, COriginalsCount& done) {
    const CLanguageTable& lang = Lang();
    std::vector<std::string> created = store.ReadCreated();
    std::stable_sort(created.begin(), created.end(), [](const std::string& a, const std::string& b) {
        return !IsFolderLine(a) && IsFolderLine(b)  ? true
               : IsFolderLine(a) && IsFolderLine(b) ? Depth(a) > Depth(b)
                                                    : false;
    });
    std::vector<std::string> remaining;
    for (const std::string& line : created) {
        const std::string target = store.GamePath(WithoutFolderMark(line));
        const bool bFolder = IsFolderLine(line);
        // Never made, removed by its own cleanup, or (a folder's line) holding a file in its name again.
        if (!ListedIsThere(store, line)) continue;
        if (bFolder ? PlatRemoveDir(target.c_str()) : PlatDeleteFile(target.c_str())) {
            ++done.m_nRemoved;
            LogPathLine(pLog, lang.m_pszOriginalRemoved, WithoutFolderMark(line));
        } else {
            LogPathLine(pLog, lang.m_pszErrorRemovingCreated, WithoutFolderMark(line));
            remaining.push_back(line);
        }
    }
    return remaining;
}

// Kept folders go from Originals once the game has them again and they hold nothing more; the deepest first.
void RemoveRestoredFolders(const COriginalsStore& store, const std::vector<std::string>& folders) {
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        if (PlatIsDirectory(store.GamePath(*it).c_str())) PlatRemoveDir(store.KeptPath(*it).c_str());
    PlatRemoveDir(store.Folder().c_str());  // refused while it holds anything
}

}  // namespace

COriginalsCount CountOriginals(const char* pszAppDir, const char* pszGameDir, ILogList* pLog) {
    const CLanguageTable& lang = Lang();
    const COriginalsStore store(pszAppDir, pszGameDir);
    COriginalsCount count;
    if (!store.Usable()) return count;
    for (const std::string& relative : ListKept(store).files) {
        ++count.m_nPutBack;
        LogPathLine(pLog, lang.m_pszRestoreWillPutBack, relative);
    }
    for (const std::string& line : store.ReadCreated()) {
        if (!ListedIsThere(store, line)) continue;
        ++count.m_nRemoved;
        LogPathLine(pLog, lang.m_pszRestoreWillRemove, WithoutFolderMark(line));
    }
    return count;
}

RestoreResult RestoreOriginalFiles(const char* pszAppDir, const char* pszGameDir, ILogList* pLog,
                                   COriginalsCount* pDone) {
    const CLanguageTable& lang = Lang();
    const COriginalsStore store(pszAppDir, pszGameDir);
    COriginalsCount done;
    if (pDone) *pDone = done;
    // Without a game folder the kept files have no place to go back to; they wait for it.
    const CKeptTree kept = store.Usable() ? ListKept(store) : CKeptTree();
    const bool bListed = store.Usable() && !store.ReadCreated().empty();
    // What killed runs of ours left in the game folder goes with every restore.
    if (store.Usable()) RemoveOwnLeftoversBelow(store.GameDir());
    if (kept.files.empty() && kept.folders.empty() && !bListed) {
        if (store.Usable()) RemoveRestoredFolders(store, kept.folders);
        if (pLog) pLog->AddLine(lang.m_pszNothingToRestore);
        return RestoreResult::NothingKept;
    }

    const std::vector<std::string> remaining = RemoveCreated(store, pLog, done);
    done.m_nRemaining = static_cast<int>(remaining.size());
    for (const std::string& folder : kept.folders) {
        if (MakeFoldersOf(store.GameDir(), folder + "\\")) continue;
        LogPathLine(pLog, lang.m_pszErrorRestoring, folder);
        ++done.m_nRemaining;
    }
    for (const std::string& relative : kept.files) {
        if (PutBack(store, relative)) {
            ++done.m_nPutBack;
            LogPathLine(pLog, lang.m_pszOriginalRestored, relative);
        } else {
            LogPathLine(pLog, lang.m_pszErrorRestoring, relative);
            ++done.m_nRemaining;
        }
    }
    store.WriteCreated(remaining);
    RemoveRestoredFolders(store, kept.folders);

    if (pLog) {
        char szLine[kLineSize];
        std::snprintf(szLine, sizeof(szLine), "%s %d%s %d", lang.m_pszRestoreCountBack, done.m_nPutBack,
                      lang.m_pszRestoreCountRemoved, done.m_nRemoved);
        if (done.m_nRemaining > 0)
            AppendFormat(szLine, sizeof(szLine), "%s %d", lang.m_pszRestoreCountRemaining, done.m_nRemaining);
        pLog->AddLine(szLine);
    }
    if (pDone) *pDone = done;
    return done.m_nRemaining > 0 ? RestoreResult::Unfinished : RestoreResult::Finished;
}
