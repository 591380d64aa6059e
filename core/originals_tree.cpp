// originals_tree.cpp: a folder moved or renamed by a patch. Its files leave their places and new ones appear
// below the destination; the keeper keeps the first and lists the second before the move is made.
#include <string>
#include <vector>

#include "common/path.h"
#include "core/originals.h"
#include "platform/files.h"
#include "platform/find_files.h"

bool COriginals::BeforeFolderMove(const char* pszFrom, const char* pszTo) {
    if (!pszFrom || !pszTo) return true;
    std::string fromRelative, toRelative;
    const bool bFromGame = !IsDeviceName(pszFrom) && m_store.GameRelative(pszFrom, &fromRelative);
    const bool bToGame = !IsDeviceName(pszTo) && m_store.GameRelative(pszTo, &toRelative);
    if (!bFromGame && !bToGame) return true;
    // The file that the folder is to replace.
    if (bToGame && IsFile(pszTo) && !BeforeChange(pszTo)) return false;
    // The program folder (or a link to it) moved: what it holds is ours, never the game's nor a patch's.
    if (m_store.HoldsProgramFolder(pszFrom)) return true;
    std::vector<std::string> created;
    if (bToGame) created.push_back(toRelative + kFolderMark);
    if (!KeepTree(pszFrom, bFromGame ? &fromRelative : nullptr, bToGame ? &toRelative : nullptr, "", created))
        return false;
    return ListCreated(created);
}

// Walks the folder at from\below: keeps what lies there (when it is the game's, pFromRelative) and adds what
// will lie below the destination (when that is the game's, pToRelative) to created.
bool COriginals::KeepTree(const std::string& from, const std::string* pFromRelative, const std::string* pToRelative,
                          const std::string& below, std::vector<std::string>& created) {
    const std::string folder = below.empty() ? from : from + "\\" + below;
    if (pFromRelative) {
        const std::string relative = below.empty() ? *pFromRelative : *pFromRelative + "\\" + below;
        // A folder that a patch made is not the game's: nothing of it is kept as a folder.
        if (!ContainsPath(m_created, relative + kFolderMark) && !m_store.MakeKeptFolders(relative + kFolderMark))
            return false;
    }
    std::vector<PlatFoundFile> found;
    PlatFindFiles((folder + "\\*").c_str(), found);
    for (const PlatFoundFile& entry : found) {
        const std::string name = below.empty() ? entry.szName : below + "\\" + entry.szName;
        if (entry.bDirectory) {
            // The program folder, when it lies below: its files are ours, and Originals is among them.
            if (m_store.HoldsProgramFolder((from + "\\" + name).c_str())) continue;
            if (pToRelative) created.push_back(*pToRelative + "\\" + name + kFolderMark);
            if (!KeepTree(from, pFromRelative, pToRelative, name, created)) return false;
            continue;
        }
        if (pFromRelative && !BeforeChange((from + "\\" + name).c_str())) return false;
        if (pToRelative) created.push_back(*pToRelative + "\\" + name);
    }
    return true;
}
