// originals.cpp: keeping the game's files before the first change, and the list of the files patches created.
#include "core/originals.h"

#include <cstdio>
#include <cstring>

#include "common/path.h"
#include "common/replacement_file.h"
#include "common/stream_copy.h"
#include "common/text.h"
#include "core/folder_path.h"
#include "platform/files.h"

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

bool ContainsPath(const std::vector<std::string>& paths, const std::string& path) {
    for (const std::string& listed : paths)
        if (CompareNoCase(listed.c_str(), path.c_str()) == 0) return true;
    return false;
}

COriginalsStore::COriginalsStore(const char* pszAppDir, const char* pszGameDir)
    : m_appDir(WithoutFinalSeparator(pszAppDir)),
      m_gameDir(WithoutFinalSeparator(pszGameDir)),
      m_folder(m_appDir + "\\" + kOriginalsFolder),
      m_bAppInGame(FolderInsideByName(m_gameDir.c_str(), m_appDir.c_str())) {}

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

bool COriginalsStore::IsListName(const std::string& relative) {
    return CompareNoCase(relative.c_str(), kCreatedListName) == 0 ||
           CompareNoCase(relative.c_str(), kMadeFoldersListName) == 0;
}

std::vector<std::string> COriginalsStore::ReadList(const char* pszName) const {
    std::vector<std::string> paths;
    FILE* pFile = PlatOpenFile((m_folder + "\\" + pszName).c_str(), "rb");
    if (!pFile) return paths;
    std::string line;
    for (int c = std::fgetc(pFile);; c = std::fgetc(pFile)) {
        if (c == EOF || c == '\n' || c == '\r') {
            if (!line.empty() && !ContainsPath(paths, line)) paths.push_back(line);
            line.clear();
            if (c == EOF) break;
        } else {
            line += static_cast<char>(c);
        }
    }
    std::fclose(pFile);
    return paths;
}

bool COriginalsStore::WriteList(const char* pszName, const std::vector<std::string>& paths) const {
    const std::string list = m_folder + "\\" + pszName;
    if (paths.empty()) return !PlatFileExists(list.c_str()) || PlatDeleteFile(list.c_str());
    CReplacementFile output;
    if (!output.Create(m_folder.c_str(), kKeepTempPrefix)) return false;
    for (const std::string& path : paths) {
        std::fputs(path.c_str(), output.Stream());
        std::fputs("\r\n", output.Stream());
    }
    return output.CommitTo(list.c_str());
}

bool COriginalsStore::MakeKeptFolders(const std::string& relative) const {
    if (!PlatIsDirectory(m_folder.c_str()) && !PlatMakeDir(m_folder.c_str())) return false;
    return MakeFoldersOf(m_folder, relative);
}

COriginals::COriginals(const char* pszAppDir, const char* pszGameDir)
    : m_store(pszAppDir, pszGameDir), m_created(m_store.ReadCreated()), m_madeFolders(m_store.ReadMadeFolders()) {}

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
    // A list's own place cannot hold a kept file: such a file is refused rather than mixed up with the list.
    if (COriginalsStore::IsListName(relative)) return false;
    const std::string kept = m_store.KeptPath(relative);
    if (PlatFileExists(kept.c_str())) return *pbSettled = !PlatIsDirectory(kept.c_str());
    if (PlatFileExists(pszPath)) return *pbSettled = Keep(pszPath, relative);
    // Listed before it exists: a run killed between the two leaves a name to remove, never a created file
    // that nobody knows of.
    std::vector<std::string> created = m_created;
    created.push_back(relative);
    if (!m_store.MakeKeptFolders("") || !m_store.WriteCreated(created)) return false;
    m_created.swap(created);
    return *pbSettled = true;
}

bool COriginals::BeforeMakeDir(const char* pszPath) {
    std::string relative;
    if (!pszPath || !m_store.GameRelative(pszPath, &relative) || ContainsPath(m_madeFolders, relative)) return true;
    // Listed before it is made, as a created file is.
    std::vector<std::string> made = m_madeFolders;
    made.push_back(relative);
    if (!m_store.MakeKeptFolders("") || !m_store.WriteMadeFolders(made)) return false;
    m_madeFolders.swap(made);
    return true;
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
    CReplacementFile output;
    CCopyBlock block;
    bool bOk = output.Create(m_store.Folder().c_str(), kKeepTempPrefix) &&
               CopyStreamRange(output.Stream(), pSource, 0, nLength, block);
    std::fclose(pSource);
    return bOk && output.CommitTo(m_store.KeptPath(relative).c_str());
}
