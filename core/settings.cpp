// settings.cpp: the settings record and the 333-byte layout of Kickora.cfg (no header, little-endian).
// The order in the file is not the order of the record: the start-game flag lies between key and language.
#include "core/settings.h"

#include <cstring>
#include <mutex>

#include "common/byte_reader.h"
#include "common/replacement_file.h"
#include "common/text.h"
#include "core/patch_folder.h"
#include "lang/lang.h"

namespace {
// Each offset is the one before plus that field's size: names take 20 bytes (1, 21, 41, 61), the
// shell path 260 (61 + 260 = 321), and the last flag at 332 ends the 333 bytes. Resizing a field
// shifts all that follow and makes existing files unreadable.
constexpr size_t kOffValid = 0;
constexpr size_t kOffHome = 1;
constexpr size_t kOffAway = 21;
constexpr size_t kOffDivision = 41;
constexpr size_t kOffShell = 61;
constexpr size_t kOffShowMode = 321;
constexpr size_t kOffForceKey = 325;
constexpr size_t kOffStartGame = 326;
constexpr size_t kOffLanguage = 327;
constexpr size_t kOffAutoActivate = 331;
constexpr size_t kOffInternal = 332;

// The one record's shared fields; held only while they are copied.
std::mutex& SettingsLock() {
    // A local static is built at the first call, so the lock is ready whichever thread or start-up
    // code asks first.
    static std::mutex lock;
    return lock;
}

// A text field whose terminator is missing is cut at its size, never run into the next field.
void LoadText(char* pszField, size_t nSize, const uint8_t* pData) {
    // Reads all nSize bytes, so the caller first checks that the data holds the whole field. A
    // 20-byte name yields at most 19 characters.
    std::memcpy(pszField, pData, nSize);
    pszField[nSize - 1] = '\0';
}

// Bytes after the terminator stay 0, so equal records give equal files.
void StoreText(uint8_t* pData, const char* pszField, size_t nSize) {
    // The search leaves out the last byte, so at most nSize - 1 characters are copied. The field's
    // end then relies on the caller having zeroed pData.
    const void* pEnd = std::memchr(pszField, '\0', nSize - 1);
    const size_t nLen = pEnd ? static_cast<size_t>(static_cast<const char*>(pEnd) - pszField) : nSize - 1;
    std::memcpy(pData, pszField, nLen);
}
}  // namespace

CSettings* g_pSettings = nullptr;

// These values stand for whatever Load does not find. Language 0 means that none is saved, and
// LoadPatcherSettings then takes the system's.
CSettings::CSettings()
    : m_szAppDir(),
      m_szGameDir(),
      m_szUserFile(),
      m_szShell(),
      m_szHome(),
      m_szAway(),
      m_szDivision(),
      m_nShowMode(0),
      m_bStartGame(false),
      m_bAutoActivate(false),
      m_bInternal(true),
      m_bConfigFound(true),
      m_nLanguage(0),
      m_nForceKey(109),
      m_pLogList(nullptr),
      m_pActivateButton(nullptr),
      m_pCleanupButton(nullptr),
      m_pHomeLabel(nullptr),
      m_pAwayLabel(nullptr),
      m_pDivisionLabel(nullptr) {
    SafeCopy(m_szShell, sizeof(m_szShell), "c:\\command.com");
}

void CSettings::Load() {
    EnterProgramFolder(m_szAppDir);
    FILE* pFile = PlatOpenFile(kSettingsFileName, "rb");
    if (!pFile) {
        m_bConfigFound = false;
        return;
    }
    uint8_t aData[kSettingsFileSize] = {};
    const size_t nRead = std::fread(aData, 1, sizeof(aData), pFile);
    std::fclose(pFile);
    // An empty file or a zero first byte keeps the present values, yet m_bConfigFound stays true
    // because the file did open.
    if (nRead < 1 || aData[kOffValid] == 0) return;

    // Taken after the file is read and closed, so other threads do not wait for the disk.
    std::lock_guard<std::mutex> hold(SettingsLock());

    // A short file fills the fields that it holds whole; the others keep their values.
    auto has = [nRead](size_t nOffset, size_t nSize) { return nOffset + nSize <= nRead; };
    // With 100 bytes read, the three names fit (the last ends at 61) and are taken, but the shell
    // would end at 321 and keeps its value.
    if (has(kOffHome, kNameSize)) LoadText(m_szHome, kNameSize, aData + kOffHome);
    if (has(kOffAway, kNameSize)) LoadText(m_szAway, kNameSize, aData + kOffAway);
    if (has(kOffDivision, kNameSize)) LoadText(m_szDivision, kNameSize, aData + kOffDivision);
    if (has(kOffShell, kMaxPath)) LoadText(m_szShell, kMaxPath, aData + kOffShell);
    if (has(kOffShowMode, 4)) m_nShowMode = static_cast<int32_t>(LoadLe32(aData + kOffShowMode));
    if (has(kOffForceKey, 1)) m_nForceKey = aData[kOffForceKey];
    if (has(kOffStartGame, 1)) m_bStartGame = aData[kOffStartGame] != 0;
    if (has(kOffLanguage, 4)) m_nLanguage = static_cast<int32_t>(LoadLe32(aData + kOffLanguage));
    if (has(kOffAutoActivate, 1)) m_bAutoActivate = aData[kOffAutoActivate] != 0;
    if (has(kOffInternal, 1)) m_bInternal = aData[kOffInternal] != 0;
}

// Returns false when the new file cannot be created, fully written or put in place.
bool CSettings::Save() {
    EnterProgramFolder(m_szAppDir);

    uint8_t aData[kSettingsFileSize] = {};
    // The image is formed under the lock; the file is written after it.
    std::unique_lock<std::mutex> hold(SettingsLock());
    // The language in use wins: a value set only in m_nLanguage is overwritten here and does not
    // reach the file.
    m_nLanguage = g_nLanguage;
    aData[kOffValid] = 1;
    StoreText(aData + kOffHome, m_szHome, kNameSize);
    StoreText(aData + kOffAway, m_szAway, kNameSize);
    StoreText(aData + kOffDivision, m_szDivision, kNameSize);
    StoreText(aData + kOffShell, m_szShell, kMaxPath);
    StoreLe32(aData + kOffShowMode, static_cast<uint32_t>(m_nShowMode));
    aData[kOffForceKey] = m_nForceKey;
    aData[kOffStartGame] = m_bStartGame ? 1 : 0;
    StoreLe32(aData + kOffLanguage, static_cast<uint32_t>(m_nLanguage));
    aData[kOffAutoActivate] = m_bAutoActivate ? 1 : 0;
    aData[kOffInternal] = m_bInternal ? 1 : 0;
    hold.unlock();

    // Beside the old file, so that the replacement stays on one volume and is atomic.
    CReplacementFile output;
    // The order of the && chain matters: the commit is reached only after all 333 bytes were
    // accepted, so a short write does not replace the old settings. The start's clean-up removes
    // leftovers by the same kSettingsTempKind.
    return output.CreateOwn(kSettingsTempKind, kSettingsFileName) &&
           std::fwrite(aData, 1, sizeof(aData), output.Stream()) == sizeof(aData) && output.CommitTo(kSettingsFileName);
}

// Copies all options under one lock, so a script run cannot mix the old shell with a new show mode
// while the dialog stores its changes.
CRunOptions CSettings::GetRunOptions() const {
    CRunOptions options;
    std::lock_guard<std::mutex> hold(SettingsLock());
    options.m_bInternal = m_bInternal;
    options.m_nShowMode = m_nShowMode;
    // Copies the whole array, terminator included; the count comes from the destination, so the
    // record's field must be at least as large.
    std::memcpy(options.m_szShell, m_szShell, sizeof(options.m_szShell));
    options.m_bStartGame = m_bStartGame;
    options.m_bAutoActivate = m_bAutoActivate;
    return options;
}

// Changes the record in memory only; the file keeps the old options until Save runs.
void CSettings::SetRunOptions(const CRunOptions& options) {
    std::lock_guard<std::mutex> hold(SettingsLock());
    m_bInternal = options.m_bInternal;
    m_nShowMode = options.m_nShowMode;
    SafeCopy(m_szShell, sizeof(m_szShell), options.m_szShell);
    m_bStartGame = options.m_bStartGame;
    m_bAutoActivate = options.m_bAutoActivate;
}

uint8_t CSettings::GetForceKey() const {
    std::lock_guard<std::mutex> hold(SettingsLock());
    return m_nForceKey;
}

void CSettings::SetForceKey(uint8_t nKey) {
    std::lock_guard<std::mutex> hold(SettingsLock());
    m_nForceKey = nKey;
}

// The three names are copied under one hold of the lock, so they belong to the same
// SetInstalledNames call or Load.
CInstalledNames CSettings::GetInstalledNames() const {
    CInstalledNames names;
    std::lock_guard<std::mutex> hold(SettingsLock());
    std::memcpy(names.m_szHome, m_szHome, sizeof(names.m_szHome));
    std::memcpy(names.m_szAway, m_szAway, sizeof(names.m_szAway));
    std::memcpy(names.m_szDivision, m_szDivision, sizeof(names.m_szDivision));
    return names;
}

// Null keeps a name and an empty string clears it, which is how RestoreOriginals forgets all
// three. Like the options, the names reach the file through Save.
void CSettings::SetInstalledNames(const char* pszHome, const char* pszAway, const char* pszDivision) {
    std::lock_guard<std::mutex> hold(SettingsLock());
    if (pszHome) SafeCopy(m_szHome, sizeof(m_szHome), pszHome);
    if (pszAway) SafeCopy(m_szAway, sizeof(m_szAway), pszAway);
    if (pszDivision) SafeCopy(m_szDivision, sizeof(m_szDivision), pszDivision);
}

// Goes through the global record, so code without a CPatcher can log too. Until g_pSettings and
// its log list are set, lines are dropped silently.
void LogLine(const char* pszText) {
    if (g_pSettings && g_pSettings->m_pLogList && pszText && *pszText) g_pSettings->m_pLogList->AddLine(pszText);
}
