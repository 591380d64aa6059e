/*
 * Builds new content in a temporary file and puts it over the target only when complete. The order
 * is a Create method, the writes, Finish, then ReplaceTarget or ReplaceHeldTarget; Discard
 * abandons the work at any stage. m_pFile and m_szTemp carry the state: both are set while
 * writing, the name alone after Finish, neither after a replacement or Discard. Leftovers of
 * earlier runs are deleted by strict name patterns, so that similar names are spared.
 */
#include "common/replacement_file.h"

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "common/fault_seam.h"
#include "common/path.h"
#include "platform/find_files.h"

namespace {

// kRebuildTempKind is not in this list; CreateBeside clears its leftovers by their exact stem
// instead.
constexpr const char* kKickoraTempKinds[] = {kCopyTempKind, kSettingsTempKind, kKeepTempKind, kRestoreTempKind,
                                             kJournalTempKind};

// The loop stops at the first mismatch, the terminating null included, so a short name is not read
// past its end. Lower-case digits fail, as CreateNamed writes upper case.
bool IsHexName(const char* psz, size_t nDigits) {
    for (size_t i = 0; i < nDigits; ++i) {
        const char c = psz[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return std::strcmp(psz + nDigits, ".tmp") == 0;
}

// "<kind>~<anything>~<4 hex digits>.tmp", byte for byte.
bool IsNameOfKind(const std::string& name, const std::string& kind) {
    const size_t nTail = 1 + 4 + 4;  // "~XXXX.tmp"
    // The minimum length keeps the two tildes apart: for kind "ab" the shortest match is
    // "ab~~1A2F.tmp", 2 + 1 + 9 = 12 characters.
    if (name.size() < kind.size() + 1 + nTail || name.compare(0, kind.size(), kind) != 0) return false;
    if (name[kind.size()] != '~' || name[name.size() - nTail] != '~') return false;
    return IsHexName(name.c_str() + name.size() - 8, 4);
}

// The folder with its separator, ready for a name ("" stays the current folder).
std::string FolderPrefix(const char* pszFolder) {
    std::string folder = pszFolder ? pszFolder : "";
    if (!folder.empty() && !IsSeparator(folder.back())) folder += '\\';
    return folder;
}

// Removes "<stem><4 hex digits>.tmp" in the folder, and nothing else.
void RemoveLeftovers(const std::string& folder, const std::string& stem) {
    // These characters would act as wildcards in the search pattern below, so such a stem is left
    // alone.
    if (stem.find_first_of("*?") != std::string::npos) return;
    std::vector<PlatFoundFile> found;
    PlatFindFiles((folder + stem + "????.tmp").c_str(), found);
    for (const PlatFoundFile& file : found) {
        const std::string name = file.szName;
        // The extra 8 characters are the four digits and ".tmp".
        if (file.bDirectory || name.size() != stem.size() + 8 || name.compare(0, stem.size(), stem) != 0) continue;
        if (IsHexName(name.c_str() + stem.size(), 4)) PlatDeleteFile((folder + name).c_str());
    }
}

}  // namespace

bool IsOwnLeftover(const char* pszName) {
    if (!pszName) return false;
    for (const char* pszKind : kKickoraTempKinds)
        if (IsNameOfKind(pszName, pszKind)) return true;
    return false;
}

void RemoveOwnLeftovers(const char* pszFolder, const char* pszKind) {
    if (!pszKind || !*pszKind) return;
    const std::string folder = FolderPrefix(pszFolder);
    std::vector<PlatFoundFile> found;
    PlatFindFiles((folder + pszKind + "~*.tmp").c_str(), found);
    // The search also matches short names; only the name itself counts.
    for (const PlatFoundFile& file : found)
        if (!file.bDirectory && IsNameOfKind(file.szName, pszKind)) PlatDeleteFile((folder + file.szName).c_str());
}

void RemoveOwnLeftoversBelow(const std::string& folder) {
    // An empty folder would make the search start in the current folder and delete through its
    // whole tree.
    if (folder.empty()) return;
    std::vector<PlatFoundFile> found;
    PlatFindFiles((FolderPrefix(folder.c_str()) + "*").c_str(), found);
    for (const PlatFoundFile& file : found) {
        const std::string path = FolderPrefix(folder.c_str()) + file.szName;
        if (file.bDirectory)
            RemoveOwnLeftoversBelow(path);
        else if (IsOwnLeftover(file.szName))
            PlatDeleteFile(path.c_str());
    }
}

bool CReplacementFile::CreateBeside(const char* pszTarget) {
    Discard();
    if (!pszTarget) return false;
    const size_t nFolder = FolderPartLength(pszTarget);
    const std::string folder(pszTarget, nFolder);
    const std::string stem = std::string(kRebuildTempKind) + "~" + (pszTarget + nFolder) + "~";
    // The comparison leaves room for the terminating null. A name too long falls back to Create,
    // which clears no leftovers.
    if (folder.size() + stem.size() + 8 >= static_cast<size_t>(kMaxPath))
        return Create(nFolder ? folder.c_str() : ".", kRebuildTempKind);
    RemoveLeftovers(folder, stem);
    return CreateNamed(folder, stem);
}

bool CReplacementFile::CreateOwn(const char* pszKind, const char* pszTarget, const char* pszFolder) {
    Discard();
    if (!pszKind || !pszTarget) return false;
    const size_t nFolder = FolderPartLength(pszTarget);
    const std::string folder = pszFolder ? FolderPrefix(pszFolder) : std::string(pszTarget, nFolder);
    // Clears this kind whatever the target, so no other replacement of the same kind may be
    // pending in the folder.
    RemoveOwnLeftovers(folder.c_str(), pszKind);
    std::string stem = std::string(pszKind) + "~" + (pszTarget + nFolder) + "~";
    // The shortened name drops the target but still satisfies IsNameOfKind, so a later run can
    // remove it.
    if (folder.size() + stem.size() + 8 >= static_cast<size_t>(kMaxPath)) stem = std::string(pszKind) + "~~";
    return CreateNamed(folder, stem);
}

bool CReplacementFile::CreateNamed(const std::string& folder, const std::string& stem) {
    // The clock only picks the starting number; the loop tries all 65536, wrapping from FFFF to
    // 0000.
    const unsigned start = static_cast<unsigned>(std::time(nullptr)) & 0xFFFF;
    for (unsigned i = 0; i < 0x10000; ++i) {
        char hex[8];
        std::snprintf(hex, sizeof(hex), "%04X", (start + i) & 0xFFFF);
        const std::string path = folder + stem + hex + ".tmp";
        if (path.size() >= static_cast<size_t>(kMaxPath)) return false;
        if (!PlatCreateNewFile(path.c_str())) {
            // Only a name already taken is worth another number; a different failure ends the
            // search.
            if (!PlatFileExists(path.c_str())) return false;
            continue;
        }
        std::memcpy(m_szTemp, path.c_str(), path.size() + 1);
        m_pFile = PlatOpenFile(m_szTemp, "wb");
        // The file already exists on disk here, so Discard has to delete it.
        if (!m_pFile) Discard();
        return m_pFile != nullptr;
    }
    return false;
}

bool CReplacementFile::Create(const char* pszFolder, const char* pszPrefix) {
    Discard();
    if (!PlatCreateTempFile(pszFolder && *pszFolder ? pszFolder : ".", pszPrefix, m_szTemp)) {
        m_szTemp[0] = '\0';
        return false;
    }
    m_pFile = PlatOpenFile(m_szTemp, "wb");
    if (!m_pFile) Discard();
    return m_pFile != nullptr;
}

bool CReplacementFile::Finish() {
    if (!m_pFile) return false;
    bool bOk = !std::ferror(m_pFile) && PlatFlushToDisk(m_pFile);
    // fclose stands first in the condition so that the stream is closed even after an earlier
    // error. The name stays set for the replacement or Discard.
    bOk = std::fclose(m_pFile) == 0 && bOk;
    m_pFile = nullptr;
    return bOk;
}

bool CReplacementFile::ReplaceTarget(const char* pszTarget) {
    // Refuses while the stream is open, before Finish, or when there is no temporary file.
    if (m_pFile || !m_szTemp[0]) return false;
    const FaultAction fault = AskFault(FaultPoint::Replace, pszTarget);
    if (fault == FaultAction::Kill) {
        m_szTemp[0] = '\0';  // left on disk, as a killed run leaves it
        return false;
    }
    // A failure keeps the name, so the caller can try again or Discard can delete the file.
    if (fault == FaultAction::Fail || !PlatReplaceFile(m_szTemp, pszTarget)) return false;
    m_szTemp[0] = '\0';
    return true;
}

bool CReplacementFile::ReplaceHeldTarget(const char* pszTarget, FILE* pHeld) {
    if (m_pFile || !m_szTemp[0]) {
        // The caller has given up pHeld, so it is closed even when nothing can be replaced.
        if (pHeld) std::fclose(pHeld);
        return false;
    }
    if (!PlatReplaceHeldFile(m_szTemp, pszTarget, pHeld)) return false;
    m_szTemp[0] = '\0';
    return true;
}

void CReplacementFile::Discard() {
    // Closed before the deletion, since Windows normally refuses to delete a file that the C
    // library holds open. Clearing both members makes a second call do nothing.
    if (m_pFile) std::fclose(m_pFile);
    m_pFile = nullptr;
    if (m_szTemp[0]) PlatDeleteFile(m_szTemp);
    m_szTemp[0] = '\0';
}
