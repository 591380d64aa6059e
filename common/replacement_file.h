// replacement_file.h: a new version of a file, written beside it and put in its place in one step only when it
// is complete. Whatever fails, the old file stays as it was and no temporary file is left behind.
#pragma once
#include <cstdio>

#include <string>

#include "platform/files.h"

// Our temporary files say whose they are: "<kind>~<target's name>~<4 hex digits>.tmp". What a killed run left
// behind is then known as ours, and the next write of its kind removes it.
constexpr const char* kRebuildTempKind = "ar";    // an archive rebuild, of the console tools too
constexpr const char* kCopyTempKind = "cp";       // COPY of a script
constexpr const char* kSettingsTempKind = "cfg";  // Kickora.cfg
constexpr const char* kKeepTempKind = "kp";       // a kept original, and the list of created files
constexpr const char* kRestoreTempKind = "rs";    // a file a restore puts back
constexpr const char* kJournalTempKind = "jnl";   // the journal of a switch

class CReplacementFile {
public:
    CReplacementFile() = default;
    ~CReplacementFile() { Discard(); }
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    // Creates a unique "<prefix><hex>.tmp" in the folder ("" or "." for the current one) and opens it "wb"
    // (write-only: a readable stream would read back a block at every seek).
    // The target's own folder keeps the final replace on one volume, where it is atomic.
    bool Create(const char* pszFolder, const char* pszPrefix);
    // For a rebuild of pszTarget: "ar~<target's name>~<4 hex digits>.tmp" beside it, so that what a killed run
    // left behind is known as ours and as that target's. Such leftovers are removed first; the caller holds
    // the target, so no other run of ours is writing one. A name too long for that falls back to Create.
    bool CreateBeside(const char* pszTarget);
    // For a write of the kind (one of the kinds above but the rebuild's) whose result goes to pszTarget:
    // "<kind>~<target's name>~<4 hex digits>.tmp" in pszFolder (null: the target's own folder), or
    // "<kind>~~<hex>.tmp" where the target's name does not fit. Every leftover of that kind in the folder is
    // removed first: only one program of ours writes such files, one write at a time.
    bool CreateOwn(const char* pszKind, const char* pszTarget, const char* pszFolder = nullptr);
    FILE* Stream() const { return m_pFile; }

    // Puts everything on disk and closes the stream; false when any write failed.
    bool Finish();
    // Moves the finished file into the target's place in one step; false leaves the target as it was.
    bool ReplaceTarget(const char* pszTarget);
    bool CommitTo(const char* pszTarget) { return Finish() && ReplaceTarget(pszTarget); }
    // The same for a target held open by pHeld (PlatOpenForChange), which is closed here whatever happens.
    bool ReplaceHeldTarget(const char* pszTarget, FILE* pHeld);

    // Closes and removes the temporary file, unless it has replaced its target.
    void Discard();

private:
    bool CreateNamed(const std::string& folder, const std::string& stem);

    FILE* m_pFile = nullptr;
    char m_szTemp[kMaxPath] = {};
};

// Whether the name (without folder) is a temporary file that Kickora alone writes (any kind above but the
// rebuild's, which the console tools write too, perhaps at this moment).
bool IsOwnLeftover(const char* pszName);
// Removes the leftovers of the kind in the folder ("" for the current one), exactly names of that form.
void RemoveOwnLeftovers(const char* pszFolder, const char* pszKind);
// Removes Kickora's leftovers in the folder and every folder below it.
void RemoveOwnLeftoversBelow(const std::string& folder);
