// originals.h: the game's own files as they were before the first patch changed them. Before a command of the
// built-in interpreter changes, replaces or removes a file inside the game folder, the file is copied once to
// "Originals\<its path below the game folder>" in the program folder; a file that a patch creates where none
// was is listed in "Originals\Created by patches.lst", a folder that MD makes there in "Originals\Folders made
// by patches.lst". A restore puts the kept files back, removes the listed files and then the listed folders
// that are empty again (core/originals_put_back.cpp).
#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "common/log_list.h"
#include "script/engine_guard.h"

constexpr const char* kOriginalsFolder = "Originals";
// One path below the game folder a line, '\' between folders.
constexpr const char* kCreatedListName = "Created by patches.lst";
// The same for the folders, deepest last as they were made.
constexpr const char* kMadeFoldersListName = "Folders made by patches.lst";
// Prefix of the temporary files of a keep, in the top of Originals.
constexpr const char* kKeepTempPrefix = "~kp";

// The files of one game folder's originals: where they lie, and the list of created files.
class COriginalsStore {
public:
    COriginalsStore(const char* pszAppDir, const char* pszGameDir);

    // False without a game folder (the game not found) or a program folder: nothing is kept or put back then.
    bool Usable() const { return !m_gameDir.empty() && !m_appDir.empty(); }
    const std::string& GameDir() const { return m_gameDir; }
    // "<program folder>\Originals".
    const std::string& Folder() const { return m_folder; }
    // Where the original of the file at pszRelative (below the game folder) is kept.
    std::string KeptPath(const std::string& relative) const { return m_folder + "\\" + relative; }
    std::string GamePath(const std::string& relative) const { return m_gameDir + "\\" + relative; }

    // The path below the game folder of a file that a command names (relative to the current directory);
    // false for a file outside it, or inside the program folder (the patches and our own files).
    bool GameRelative(const char* pszPath, std::string* pRelative) const;

    // The listed files, as read from the list (an unreadable or missing list holds none).
    std::vector<std::string> ReadCreated() const { return ReadList(kCreatedListName); }
    // Writes the list in one step; an empty list removes the file.
    bool WriteCreated(const std::vector<std::string>& created) const { return WriteList(kCreatedListName, created); }
    // The same for the folders that patches made.
    std::vector<std::string> ReadMadeFolders() const { return ReadList(kMadeFoldersListName); }
    bool WriteMadeFolders(const std::vector<std::string>& made) const { return WriteList(kMadeFoldersListName, made); }
    // True for the name of one of the lists, which lie in the top of Originals beside the kept files.
    static bool IsListName(const std::string& relative);

    // Creates Originals and the folders of pszRelative's kept copy; false when one cannot be made.
    bool MakeKeptFolders(const std::string& relative) const;

private:
    std::vector<std::string> ReadList(const char* pszName) const;
    bool WriteList(const char* pszName, const std::vector<std::string>& paths) const;

    std::string m_appDir;
    std::string m_gameDir;
    std::string m_folder;
    // The program folder lies inside the game folder by name (its usual place).
    bool m_bAppInGame;
};

// An existing file, not a folder.
bool IsFile(const std::string& path);

// Case-insensitive membership, as Windows compares names.
bool ContainsPath(const std::vector<std::string>& paths, const std::string& path);

// The file guard of the built-in interpreter during a switch.
class COriginals : public IFileGuard {
public:
    COriginals(const char* pszAppDir, const char* pszGameDir);

    // Keeps the file's original or lists it as created, once; true for a file that is not the game's, for a
    // folder, a device, and for a file already kept or listed. False when the copy or the list could not be
    // written: the command must leave the file alone.
    bool BeforeChange(const char* pszPath) override;
    // Lists a folder that MD is about to make inside the game folder; true for any other folder.
    bool BeforeMakeDir(const char* pszPath) override;

    // How many changes were answered by looking at the files rather than from the answers already given.
    int CheckCount() const { return m_nChecks; }

private:
    // BeforeChange's answer, asked of the files; *pbSettled when the file is the game's and kept or listed.
    bool Check(const char* pszPath, bool* pbSettled);
    bool Keep(const char* pszPath, const std::string& relative);

    COriginalsStore m_store;
    std::vector<std::string> m_created;
    std::vector<std::string> m_madeFolders;
    // The game's files settled in this script (kept, kept before, or listed), by the current folder and the
    // name as the command wrote it: a later change of one has nothing more to keep.
    std::unordered_set<std::string> m_settled;
    int m_nChecks = 0;
};

// What a restore puts back and removes.
struct COriginalsCount {
    int m_nPutBack = 0;
    int m_nRemoved = 0;
};

// What a restore would do now: the kept files, and the listed files that exist. With pLog, each of them is a
// line there too, so that the user sees which files before being asked.
COriginalsCount CountOriginals(const char* pszAppDir, const char* pszGameDir, ILogList* pLog = nullptr);

// Puts every kept file back in one step each and removes the listed files, with one line per file and a closing
// count in pLog (null: no lines). A file that fails is a line and keeps its copy, or its place in the list, for
// the next restore; what was done leaves Originals, and an emptied Originals goes. Then the listed folders that
// are empty again are removed, each with its line; one that still holds anything stays listed. False, with the line
// that nothing is kept, when there was nothing to do.
bool RestoreOriginalFiles(const char* pszAppDir, const char* pszGameDir, ILogList* pLog, COriginalsCount* pDone);
