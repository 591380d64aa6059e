// script_check.h: one patch script checked line by line as it would run, against the file model, without
// running a command. The engine's own loader reads the script (menu lines, option blocks, the same tokens), the
// engine's command table says what each line is, and every line that would run is compared with the files it
// names. A line that is fine gives nothing.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "script/check_model.h"
#include "script/script_engine.h"

// What is wrong with a line; the patch check's report (core/check_report.cpp) gives the words.
enum class FindingKind {
    LineTooLong,
    SourceMissing,        // COPY, MOVE, Arcon /i: no file of that name (or pattern)
    FolderMissing,        // the destination's folder does not exist
    DestinationIsFolder,  // COPY or MOVE onto a folder
    NoSuchFolder,         // CD
    NothingToDelete,      // DEL of a file that is not there
    ArchiveMissing,
    ArchiveCompressed,
    ArchiveOtherKind,
    ArchiveInvalid,
    NoPictureFiles,  // Pictor /i: the files match nothing
    NoSuchPicture,   // an export's ID pattern or a copy's source ID the archive lacks
    NoSuchEntry,     // an Arcon export pattern the archive lacks
    NoForm,          // a tool line that no form of the tool matches
    ProgramMissing,
    NoCleanup,  // an install without its cleanup script
    NoInstall,  // a cleanup without its install script
    FileStays,  // an install changes a game file its cleanup never writes
    PictureStays,
    EntryStays,
    NameTooLong,  // a folder whose name the game cannot store
};

struct CFinding {
    FindingKind kind;
    std::string script;           // the script's name; empty for a finding about the folder
    int32_t nLine;                // 1 for the first line; 0 for a finding about the script as a whole
    std::string line;             // the line as written
    std::string detail;           // the name the finding is about, as written
    std::string condition;        // the IF [NOT] EXIST test the line depends on ("IF NOT EXIST x"), or empty
    bool bConditionTrue = false;  // whether its file exists now
};

// A change that an install makes to a game file, or a write that a cleanup makes: a whole file, or one picture
// or entry inside an archive.
struct CChange {
    FindingKind kindIfStays;  // FileStays, PictureStays or EntryStays
    std::string path;         // the resolved file
    std::string name;         // picture ID or entry name (folded); empty for a whole file
    std::string file;         // the file as the line names it
    std::string script;
    int32_t nLine;
    std::string line;
    // The real file whose bytes, unchanged, the written file now holds (a backup copy); empty otherwise.
    std::string copyOf;
};

// Where a check of one script sends what it found and what it changed.
struct CScriptCheckResult {
    std::vector<CFinding> findings;
    std::vector<CChange> changes;  // in order; every file, picture or entry the script writes
};

class CScriptCheck {
public:
    // pszPatchFolder: the script's folder (current at its start); the model carries the files between scripts.
    CScriptCheck(CScriptEngine& engine, CFileModel& model, const std::string& patchFolder);

    // Loads the script with the engine's loader and checks every line that would run; false when it cannot be
    // read.
    bool Check(const char* pszScript, CScriptCheckResult& result);

private:
    void CheckLine(char** ppszTokens, int32_t nTokens, const char* pszLine);
    void CheckCopy(char** ppszTokens, int32_t nTokens);
    void CheckMove(char** ppszTokens, int32_t nTokens);
    void CheckDelete(char** ppszTokens, int32_t nTokens);
    void CheckIf(char** ppszTokens, int32_t nTokens, const char* pszLine);
    void CheckPictor(char** ppszTokens, int32_t nTokens);
    void CheckPictureCopy(const char* pszDestination, const char* pszDestId, const char* pszSource,
                          const char* pszSourceId);
    void CheckArcon(char** ppszTokens, int32_t nTokens);
    // The archive as the line would open it; a finding and false unless it can be read as its kind. Unknown
    // content passes as false without a finding: the check cannot tell.
    bool OpenArchive(const char* pszArchive, ArchiveKind kind, CArchiveLook& look);
    // A destination the line may write: not a folder, in a folder that exists.
    bool CheckDestination(const char* pszDestination);

    void Find(FindingKind kind, const std::string& detail);
    void Changed(FindingKind kindIfStays, const std::string& path, const char* pszWritten, const std::string& name,
                 const CFileContent* pContent = nullptr);
    std::string Resolve(const char* pszPath) const;

    CScriptEngine& m_engine;
    CFileModel& m_model;
    std::string m_currentDir;
    std::string m_script;
    CScriptCheckResult* m_pResult = nullptr;
    int32_t m_nLine = 0;
    std::string m_line;
    std::string m_condition;
    bool m_bConditionTrue = false;
};
