// originals.h: the game's own files as they were before the first patch changed them. Before a command of the
// built-in interpreter changes, replaces or removes a file inside the game folder, the file is copied once to
// "Originals\<its path below the game folder>" in the program folder; a file that a patch creates where none
// was is listed in "Originals\Created by patches.lst", and so is a folder it makes (its line ends with '\').
// A folder that a patch moves away is kept whole: its files as above, each of its folders as a folder of
// Originals, so that every folder below Originals stands for a folder of the game. A restore removes what
// patches created and then puts the kept folders and files back (core/originals_put_back.cpp).
#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "common/log_list.h"
#include "script/engine_guard.h"

constexpr const char* kOriginalsFolder = "Originals";
// One path below the game folder a line, '\' between folders.
constexpr const char* kCreatedListName = "Created by patches.lst";
// The end of a listed folder's line.
constexpr char kFolderMark = '\\';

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
    // Whether the folder is the program folder or one that holds it, under any name (a link too).
    bool HoldsProgramFolder(const char* pszFolder) const;

    // The listed files, as read from the list (an unreadable or missing list holds none).
    std::vector<std::string> ReadCreated() const;
    // Writes the list in one step; an empty list removes the file.
    bool WriteCreated(const std::vector<std::string>& created) const;

    // Creates Originals and the folders of pszRelative's kept copy (relative itself too when it ends with '\');
    // false when one cannot be made.
    bool MakeKeptFolders(const std::string& relative) const;

private:
    std::string m_appDir;
    std::string m_gameDir;
    std::string m_folder;
    // The program folder lies inside the game folder by name (its usual place).
    bool m_bAppInGame;
};

// An existing file, not a folder.
bool IsFile(const std::string& path);

// Membership by the system's rules for names (platform/names.h).
bool ContainsPath(const std::vector<std::string>& paths, const std::string& path);

// Whether a listed line names a folder; its path without the mark; whether what it names is there (a file, or a
// folder for a folder's line).
bool IsFolderLine(const std::string& line);
std::string WithoutFolderMark(const std::string& line);
bool ListedIsThere(const COriginalsStore& store, const std::string& line);

// The file guard of the built-in interpreter during a switch.
class COriginals : public IFileGuard {
public:
    COriginals(const char* pszAppDir, const char* pszGameDir);
    ~COriginals() override { Settle(); }
    COriginals(const COriginals&) = delete;
    COriginals& operator=(const COriginals&) = delete;

    // Keeps the file's original or lists it as created, once; true for a file that is not the game's, for a
    // folder, a device, and for a file already kept or listed. False when the copy or the list could not be
    // written: the command must leave the file alone.
    bool BeforeChange(const char* pszPath) override;
    // Keeps every file below the folder (and each of its folders) and lists what will stand below pszTo, the
    // folder itself included; a file at pszTo is kept first.
    bool BeforeFolderMove(const char* pszFrom, const char* pszTo) override;
    // Lists the folder as created.
    bool BeforeMakeFolder(const char* pszPath) override;

    // Names are listed before their command runs, so that a run killed in between leaves a name to remove
    // rather than a file nobody knows of; once the commands have run, a listed name that was never made goes
    // from the list again, so that it cannot hide a later change of a game file of that name. The script
    // runner calls this after each script (and the destructor does).
    void Settle();

    // How many changes were answered by looking at the files rather than from the answers already given.
    int CheckCount() const { return m_nChecks; }

private:
    // BeforeChange's answer, asked of the files; *pbSettled when the file is the game's and kept or listed.
    bool Check(const char* pszPath, bool* pbSettled);
    bool Keep(const char* pszPath, const std::string& relative);
    // Lists the lines (files, or folders ending with '\') that are not listed yet, in one write.
    bool ListCreated(const std::vector<std::string>& lines);
    bool KeepTree(const std::string& from, const std::string* pFromRelative, const std::string* pToRelative,
                  const std::string& below, std::vector<std::string>& created);

    COriginalsStore m_store;
    std::vector<std::string> m_created;
    std::vector<std::string> m_pending;  // listed, their command not yet known to have made them
    // The game's files settled in this script (kept, kept before, or listed), by the current folder and the
    // name as the command wrote it: a later change of one has nothing more to keep.
    std::unordered_set<std::string> m_settled;
    int m_nChecks = 0;
};

// What a restore puts back and removes, and what it could not.
struct COriginalsCount {
    int m_nPutBack = 0;
    int m_nRemoved = 0;
    int m_nRemaining = 0;
};

// What a restore would do now: the kept files, and the listed files and folders that exist. With pLog, each of
// them is a line there too, so that the user sees which files before being asked.
COriginalsCount CountOriginals(const char* pszAppDir, const char* pszGameDir, ILogList* pLog = nullptr);

enum class RestoreResult { NothingKept, Finished, Unfinished };
// Removes the listed files, then the listed folders (the deepest first), makes the kept folders again and puts
// every kept file back in one step each, with one line per file and a closing count in pLog (null: no lines).
// A file or folder that fails is a line and keeps its copy, or its place in the list, for the next restore, and
// the closing line says how many remain (Unfinished); what was done leaves Originals, and an emptied Originals
// goes. NothingKept, with its line, when there was nothing to do.
RestoreResult RestoreOriginalFiles(const char* pszAppDir, const char* pszGameDir, ILogList* pLog,
                                   COriginalsCount* pDone);
