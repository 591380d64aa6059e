// originals.cpp: keeping the game's files before the first change, and the list of what patches created.
#include "core/originals.h"

#include <cstdio>
#include <cstring>

#include "common/path.h"
#include "common/replacement_file.h"
#include "common/stream_copy.h"
#include "common/text.h"
#include "core/folder_path.h"
#include "platform/files.h"
#include "platform/names.h"

namespace {

// Drops the separators at the end, so that "C:\Game\" and "C:\Game" give the same kept paths.
std::string WithoutFinalSeparator(const char* pszPath) {
    std::string path = pszPath ? pszPath : "";
    while (path.size() > 1 && (path.back() == '\\' || path.back() == '/') && path[path.size() - 2] != ':')
        path.pop_back();
    return path;
}

}  // namespace

bool IsFile(const std::string& path) { return PlatFileExists(path.c_str()) && !PlatIsDirectory(path.c_str()); }

bool IsFolderLine(const std::string& line) {
    return !line.empty() && line.back() == kFolderMark;
}

std::string WithoutFolderMark(const std::string& line) {
    return IsFolderLine(line) ? line.substr(0, line.size() - 1) : line;
}

bool ListedIsThere(const COriginalsStore& store, const std::string& line) {
    const std::string path = store.GamePath(WithoutFolderMark(line));
    return IsFolderLine(line) ? PlatIsDirectory(path.c_str()) : IsFile(path);
}

bool ContainsPath(const std::vector<std::string>& paths, const std::string& path) {
    for (const std::string& listed : paths)
        if (PlatSameName(listed.c_str(), path.c_str())) return true;
    return false;
}

COriginalsStore::COriginalsStore(const char* pszAppDir, const char* pszGameDir)
    : m_appDir(WithoutFinalSeparator(pszAppDir)),
      m_gameDir(WithoutFinalSeparator(pszGameDir)),
      m_folder(m_appDir + "\\" + kOriginalsFolder),
      m_bAppInGame(FolderInsideByName(m_gameDir.c_str(), m_appDir.c_str())) {}

bool COriginalsStore::HoldsProgramFolder(const char* pszFolder) const {
    if (!pszFolder) return false;
    // The program folder and each folder above it, asked whether it is this one.
    for (std::string ancestor = m_appDir; !ancestor.empty();) {
        if (PlatSameFile(pszFolder, ancestor.c_str())) return true;
        const size_t nFolder = FolderPartLength(ancestor.c_str());
        if (nFolder <= 1 || ancestor[nFolder - 2] == ':') break;  // a root is left
        ancestor.resize(nFolder - 1);
    }
    return false;
}

bool COriginalsStore::GameRelative(const char* pszPath, std::string* pRelative) const {
    if (!Usable()) return false;
    char szCurrent[kMaxPath * 4];
    if (!PlatGetCurrentDir(szCurrent, sizeof(szCurrent))) return false;
    if (!PathBelowFolder(m_gameDir.c_str(), szCurrent, pszPath, pRelative)) return false;
    // The program folder may lie inside the game folder: its patches and its own files are not the game's. When
    // it lies there by name, the game folder and those above it hold it, so none of them is it under another
    // name: only the folders below the game folder are asked about.
    const char* pszAskBelow = m_bAppInGame ? m_gameDir.c_str() : nullptr;
    return !PathBelowFolder(m_appDir.c_str(), szCurrent, pszPath, nullptr, pszAskBelow);
}

std::vector<std::string> COriginalsStore::ReadCreated() const {
    std::vector<std::string> created;
    FILE* pFile = PlatOpenFile((m_folder + "\\" + kCreatedListName).c_str(), "rb");
    if (!pFile) return created;
    std::string line;
    for (int c = std::fgetc(pFile);; c = std::fgetc(pFile)) {
        if (c == EOF || c == '\n' || c == '\r') {
            if (!line.empty() && !ContainsPath(created, line)) created.push_back(line);
            line.clear();
            if (c == EOF) break;
        } else {
            line += static_cast<char>(c);
        }
    }
    std::fclose(pFile);
    return created;
}

bool COriginalsStore::WriteCreated(const std::vector<std::string>& created) const {
    const std::string list = m_folder + "\\" + kCreatedListName;
    if (created.empty()) return !PlatFileExists(list.c_str()) || PlatDeleteFile(list.c_str());
    CReplacementFile output;
    if (!output.CreateOwn(kKeepTempKind, list.c_str())) return false;
    for (const std::string& path : created) {
        std::fputs(path.c_str(), output.Stream());
        std::fputs("\r\n", output.Stream());
    }
    return output.CommitTo(list.c_str());
}

bool COriginalsStore::MakeKeptFolders(const std::string& relative) const {
    if (!PlatIsDirectory(m_folder.c_str()) && !PlatMakeDir(m_folder.c_str())) return false;
    return MakeFoldersOf(m_folder, relative);
}

COriginals::COriginals(const char* pszAppDir, const char* pszGameDir) : m_store(pszAppDir, pszGameDir) {
    // A name listed by a run that was cut off before its command made it is not a patch's file.
    for (const std::string& line : m_store.ReadCreated())
        if (ListedIsThere(m_store, line)) m_created.push_back(line);
}

bool COriginals::BeforeChange(const char* pszPath) {
    if (!pszPath) return true;
    char szCurrent[kMaxPath * 4];
    std::string key;
    if (PlatGetCurrentDir(szCurrent, sizeof(szCurrent))) key = std::string(szCurrent) + '|' + pszPath;
    // The same name from the same folder is the same place, and what is kept is kept by that place's name, so
    // the check would say "settled" again; under Wine it costs milliseconds, and a script changes one archive
    // many times. Other answers are asked afresh each time, as a MOVE may change them.
    if (!key.empty() && m_settled.count(key)) return true;
    ++m_nChecks;
    bool bSettled = false;
    const bool bGoOn = Check(pszPath, &bSettled);
    if (bSettled && !key.empty()) m_settled.insert(key);
    return bGoOn;
}

bool COriginals::Check(const char* pszPath, bool* pbSettled) {
    std::string relative;
    if (PlatIsDevice(pszPath) || IsDeviceName(pszPath) || !m_store.GameRelative(pszPath, &relative)) return true;
    if (PlatIsDirectory(pszPath)) return true;
    if (ContainsPath(m_created, relative)) return *pbSettled = true;
    // The list's own place cannot hold a kept file: such a file is refused rather than mixed up with the list.
    if (PlatSameName(relative.c_str(), kCreatedListName)) return false;
    const std::string kept = m_store.KeptPath(relative);
    // A kept folder of that name: the game had a folder there, so a file there now is a patch's.
    if (PlatIsDirectory(kept.c_str())) return *pbSettled = ListCreated({relative});
    if (PlatFileExists(kept.c_str())) return *pbSettled = true;
    if (PlatFileExists(pszPath)) return *pbSettled = Keep(pszPath, relative);
    return *pbSettled = ListCreated({relative});
}

bool COriginals::BeforeMakeFolder(const char* pszPath) {
    std::string relative;
    if (!pszPath || IsDeviceName(pszPath) || !m_store.GameRelative(pszPath, &relative)) return true;
    return ListCreated({relative + kFolderMark});
}

bool COriginals::ListCreated(const std::vector<std::string>& lines) {
    std::vector<std::string> created = m_created;
    std::vector<std::string> added;
    for (const std::string& line : lines) {
        // A folder that the game had there (its kept folder) is the game's again, not a patch's.
        if (IsFolderLine(line) && PlatIsDirectory(m_store.KeptPath(WithoutFolderMark(line)).c_str())) continue;
        if (!ContainsPath(created, line)) {
            created.push_back(line);
            added.push_back(line);
        }
    }
    if (added.empty()) return true;
    if (!m_store.MakeKeptFolders("") || !m_store.WriteCreated(created)) return false;
    m_created.swap(created);
    m_pending.insert(m_pending.end(), added.begin(), added.end());
    return true;
}

void COriginals::Settle() {
    if (m_pending.empty()) return;
    std::vector<std::string> created;
    for (const std::string& line : m_created)
        if (!ContainsPath(m_pending, line) || ListedIsThere(m_store, line)) created.push_back(line);
    m_pending.clear();
    if (created.size() == m_created.size()) return;
    // Should the list not be written, the next run leaves the names out when it reads them.
    m_store.WriteCreated(created);
    m_created.swap(created);
}

bool COriginals::Keep(const char* pszPath, const std::string& relative) {
    if (!IsFile(pszPath) || !m_store.MakeKeptFolders(relative)) return false;
    FILE* pSource = PlatOpenFile(pszPath, "rb");
    int64_t nLength = 0;
    if (!pSource || !PlatGetFileLength(pSource, &nLength)) {
        if (pSource) std::fclose(pSource);
        return false;
    }
    // Written in the top of Originals, on the kept copy's volume, and put in its place only when whole.
    const std::string kept = m_store.KeptPath(relative);
    CReplacementFile output;
    CCopyBlock block;
    bool bOk = output.CreateOwn(kKeepTempKind, kept.c_str(), m_store.Folder().c_str()) &&
               CopyStreamRange(output.Stream(), pSource, 0, nLength, block);
    std::fclose(pSource);
    return bOk && output.CommitTo(kept.c_str());
}
