// replacement_file.h: a new version of a file, written beside it and put in its place in one step only when it
// is complete. Whatever fails, the old file stays as it was and no temporary file is left behind.
#pragma once
#include <cstdio>

#include "platform/files.h"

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
    FILE* m_pFile = nullptr;
    char m_szTemp[kMaxPath] = {};
};
