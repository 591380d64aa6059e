// file_commands.cpp: COPY, MOVE/REN/RENAME, DEL/DELETE, MD/MKDIR and CD/CHDIR with plain file names. Each
// failure is one log line; none stops the script. A command asks the engine's file guard before it touches a file.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/file_range.h"
#include "common/path.h"
#include "common/replacement_file.h"
#include "common/text.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "script/script_engine.h"

namespace {

// An existing file that may be overwritten: not read-only and not held by a program that forbids writing.
bool CanWriteInto(const char* pszPath) {
    FILE* pProbe = PlatOpenFile(pszPath, "r+b");
    if (!pProbe) return false;
    std::fclose(pProbe);
    return true;
}

// The joined result is written into a temporary file beside the destination and replaces it only at the end,
// so a destination that is also a source ("COPY a +b a") is read whole before it is replaced. A device (NUL,
// a printer, a port) cannot be replaced: it is written directly, as the command always did.
class CCopyTarget {
public:
    explicit CCopyTarget(const char* pszDestination) : m_pszDestination(pszDestination) {}
    ~CCopyTarget() {
        if (m_pDevice) std::fclose(m_pDevice);
        // A copy that did not finish leaves no destination where there was none.
        if (m_bPlaceholder) PlatDeleteFile(m_pszDestination);
    }
    CCopyTarget(const CCopyTarget&) = delete;
    CCopyTarget& operator=(const CCopyTarget&) = delete;

    bool IsOpen() const { return File() != nullptr; }
    FILE* File() const { return m_pDevice ? m_pDevice : m_output.Stream(); }

    bool Create() {
        if (PlatIsDevice(m_pszDestination)) {
            m_pDevice = PlatOpenFile(m_pszDestination, "wb");
            return m_pDevice != nullptr;
        }
        // A folder can never become the copy; "w+b" would refuse it at once, so this refuses it here.
        if (PlatIsDirectory(m_pszDestination)) return false;
        // Nor may a destination that cannot be written (read-only, held by the game): a replace by rename
        // would get past what writing into it would not.
        const bool bExists = PlatFileExists(m_pszDestination);
        if (bExists && !CanWriteInto(m_pszDestination)) return false;
        if (!m_output.CreateOwn(kCopyTempKind, m_pszDestination)) return false;
        // A name the system refuses must fail here, before any later source is tried, not at the final
        // replace: an empty file takes the name until the copy replaces it.
        if (!bExists) {
            if (!PlatCreateNewFile(m_pszDestination)) return false;
            m_bPlaceholder = true;
        }
        return true;
    }

    // Puts what was appended in place of the destination. False, with the destination as it was, when the
    // data could not all be written.
    bool Commit() {
        if (!m_pDevice) {
            if (!m_output.CommitTo(m_pszDestination)) return false;
            m_bPlaceholder = false;
            return true;
        }
        const bool bOk = std::fflush(m_pDevice) == 0 && !std::ferror(m_pDevice);
        std::fclose(m_pDevice);
        m_pDevice = nullptr;
        return bOk;
    }

private:
    const char* m_pszDestination;
    CReplacementFile m_output;
    FILE* m_pDevice = nullptr;
    bool m_bPlaceholder = false;
};

RenameResult MoveSettingOldAside(const char* pszSource, const char* pszDestination) {
    const std::string folder(pszDestination, FolderPartLength(pszDestination));
    char szAside[kMaxPath];
    // The temporary file only reserves a free name beside the destination.
    if (!PlatCreateTempFile(folder.c_str(), "mov", szAside) || !PlatDeleteFile(szAside)) return RenameResult::Failed;
    if (PlatRenameFile(pszDestination, szAside) != RenameResult::Ok) return RenameResult::Failed;
    if (PlatRenameFile(pszSource, pszDestination) == RenameResult::Ok) {
        PlatDeleteFile(szAside);
        return RenameResult::Ok;
    }
    PlatRenameFile(szAside, pszDestination);
    return RenameResult::Failed;
}

}  // namespace

void CScriptEngine::CmdCopy(char** ppszTokens, int32_t nTokens) {
    if (nTokens < 3) return;
    const char* pszDestination = ppszTokens[nTokens - 1];
    CCopyTarget target(pszDestination);
    // The source that created the destination names the failure of the final replace, as it would name a
    // failed create.
    const char* pszCreator = nullptr;
    bool bWriteFailed = false;
    for (int32_t i = 1; i < nTokens - 1; ++i) {
        const char* pszToken = ppszTokens[i];
        if (pszToken[0] == '/') continue;
        const char* pszName = pszToken[0] == '+' ? pszToken + 1 : pszToken;
        char szSource[kMaxPath];
        // Some systems open a folder for reading; copied, it would give filler bytes in place of data.
        const bool bFile = SafeCopy(szSource, sizeof(szSource), pszName) && !PlatIsDirectory(szSource);
        FILE* pProbe = bFile ? PlatOpenFile(szSource, "rb") : nullptr;
        if (!pProbe) {
            LogErrorPair(Lang().m_pszErrorCopying, pszToken, pszName);
            continue;
        }
        std::fclose(pProbe);
        if (!target.IsOpen()) {
            if (!GuardChange(pszDestination, true)) return;
            if (!target.Create()) {
                LogErrorPair(Lang().m_pszErrorCopying, pszToken);
                return;
            }
            pszCreator = pszToken;
        }
        // A source that fails now (gone since the test above, or too large for a range) must not cost the
        // destination: the temporary file is dropped and the old destination stays.
        if (!AppendFileRange(target.File(), szSource, 0, -1)) {
            LogErrorPair(Lang().m_pszErrorCopying, pszToken);
            bWriteFailed = true;
            break;
        }
        // A short write (a full disk) must not replace the destination with a cut copy.
        if (std::ferror(target.File())) {
            LogErrorPair(Lang().m_pszErrorCopying, pszToken);
            bWriteFailed = true;
            break;
        }
    }
    if (target.IsOpen() && !bWriteFailed && !target.Commit()) LogErrorPair(Lang().m_pszErrorCopying, pszCreator);
}

void CScriptEngine::CmdMove(char** ppszTokens, int32_t nTokens) {
    if (nTokens < 3) return;
    const char* pszSource = ppszTokens[1][0] == '/' ? ppszTokens[2] : ppszTokens[1];
    const char* pszDestination = ppszTokens[nTokens - 1];
    char szSource[kLineSize];
    SafeCopy(szSource, sizeof(szSource), pszSource);

    // The source goes away and the destination is replaced or created; a missing source changes nothing. A
    // folder takes everything below it along.
    if (PlatIsDirectory(szSource)) {
        if (!GuardFolderMove(szSource, pszDestination)) return;
    } else if (PlatFileExists(szSource) && (!GuardChange(szSource, false) || !GuardChange(pszDestination, true))) {
        return;
    }

    RenameResult result = PlatRenameFile(szSource, pszDestination);
    // An existing file is replaced; a folder never is, and a missing source must not cost the destination.
    // A read-only destination stays, as its deletion would be refused; a replace by rename would get past that.
    if (result == RenameResult::DestinationExists && !PlatIsDirectory(pszDestination) && PlatFileExists(szSource) &&
        CanWriteInto(pszDestination)) {
        // The atomic replace also covers a destination that is the source itself under another spelling,
        // where deleting it first would lose the file.
        if (PlatReplaceFile(szSource, pszDestination)) return;
        // Across drives a replace cannot be done in one step: the old file is set aside until the move has
        // worked, and put back when it has not.
        result = MoveSettingOldAside(szSource, pszDestination);
    }
    if (result != RenameResult::Ok) LogErrorPair(Lang().m_pszErrorRenaming, szSource);
}

void CScriptEngine::CmdDelete(char** ppszTokens, int32_t nTokens) {
    if (nTokens < 2) return;
    for (int32_t i = 1; i < nTokens; ++i) {
        if (ppszTokens[i][0] == '/') continue;
        if (!GuardChange(ppszTokens[i], false)) return;
        if (!PlatDeleteFile(ppszTokens[i])) LogErrorPair(Lang().m_pszErrorDeleting, ppszTokens[i]);
    }
}

void CScriptEngine::CmdMakeDir(char** ppszTokens, int32_t nTokens) {
    if (nTokens < 2) return;
    if (!GuardMakeFolder(ppszTokens[1])) return;
    if (!PlatMakeDir(ppszTokens[1])) LogErrorPair(Lang().m_pszErrorMakeDir, ppszTokens[1]);
}

void CScriptEngine::CmdChangeDir(char** ppszTokens, int32_t nTokens) {
    if (nTokens < 2) return;
    if (!PlatChangeDir(ppszTokens[1])) LogErrorPair(Lang().m_pszErrorChangeDir, ppszTokens[1]);
}
