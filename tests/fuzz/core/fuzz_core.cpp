// fuzz_core.cpp: the files of the outside world that the patch manager reads, from the fuzzer. The first byte
// picks the reader: 0 the settings file Kickora.cfg, 1 the game's user file (through a switch from the
// newest save game, and every name record directly), 2 the end-of-switch sound, 3 the journal of a switch that
// was cut off.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "common/text.h"
#include "core/patch_folder.h"
#include "core/patcher.h"
#include "core/settings.h"
#include "core/sound.h"
#include "core/switch_journal.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace fs = std::filesystem;

namespace {
constexpr size_t kMaxInput = 64 * 1024;

fs::path g_scratch;
std::string g_prog;
std::string g_game;

void EnterScratch() {
    g_scratch = FuzzScratch("fuzz_core");
    FuzzCheck(PlatChangeDir(g_scratch.string().c_str()));
    g_prog = (g_scratch / "prog").string();
    g_game = (g_scratch / "game").string();
    FuzzCheck(PlatMakeDir(g_prog.c_str()) && PlatMakeDir(g_game.c_str()) && PlatMakeDir((g_game + "/user").c_str()));
    // One save game, so that a switch reads the user file; no patch folders, so that every name resolves to
    // none and the switch ends without running anything.
    FILE* pSave = PlatOpenFile((g_game + "/user/game0000.01").c_str(), "wb");
    FuzzCheck(pSave != nullptr);
    std::fclose(pSave);
    SetLanguage(kLangEnglish);
}

void WriteInput(const std::string& path, const uint8_t* pData, size_t nSize) {
    FILE* pFile = PlatOpenFile(path.c_str(), "wb");
    FuzzCheck(pFile != nullptr);
    if (nSize) std::fwrite(pData, 1, nSize, pFile);
    std::fclose(pFile);
}

bool Terminated(const char* pszField, size_t nSize) {
    return std::memchr(pszField, '\0', nSize) != nullptr;
}

void FuzzSettings(const uint8_t* pData, size_t nSize) {
    WriteInput(g_prog + "/Kickora.cfg", pData, nSize);
    CSettings s;
    SafeCopy(s.m_szAppDir, sizeof(s.m_szAppDir), g_prog.c_str());
    s.Load();
    FuzzCheck(Terminated(s.m_szHome, sizeof(s.m_szHome)) && Terminated(s.m_szAway, sizeof(s.m_szAway)) &&
          Terminated(s.m_szDivision, sizeof(s.m_szDivision)) && Terminated(s.m_szShell, sizeof(s.m_szShell)));
    // What was loaded survives a save and a load unchanged (the language becomes the one shown).
    s.Save();
    CSettings again;
    SafeCopy(again.m_szAppDir, sizeof(again.m_szAppDir), g_prog.c_str());
    again.Load();
    FuzzCheck(std::strcmp(s.m_szHome, again.m_szHome) == 0 && std::strcmp(s.m_szAway, again.m_szAway) == 0 &&
          std::strcmp(s.m_szDivision, again.m_szDivision) == 0 && std::strcmp(s.m_szShell, again.m_szShell) == 0);
    FuzzCheck(s.m_nShowMode == again.m_nShowMode && s.m_nForceKey == again.m_nForceKey &&
          s.m_bStartGame == again.m_bStartGame && s.m_bAutoActivate == again.m_bAutoActivate &&
          s.m_bInternal == again.m_bInternal && again.m_nLanguage == kLangEnglish);
}

void FuzzUserFile(const uint8_t* pData, size_t nSize) {
    const std::string userFile = g_game + "/user/Fifa01";
    WriteInput(userFile, pData, nSize);

    CSettings s;
    SafeCopy(s.m_szAppDir, sizeof(s.m_szAppDir), g_prog.c_str());
    SafeCopy(s.m_szGameDir, sizeof(s.m_szGameDir), g_game.c_str());
    CPatcher patcher;
    patcher.AttachSettings(&s);
    patcher.Switch(nullptr, nullptr, nullptr, false);
    FuzzCheck(s.m_szHome[0] == '\0' && s.m_szAway[0] == '\0' && s.m_szDivision[0] == '\0');

    FILE* pFile = PlatOpenFile(userFile.c_str(), "rb");
    FuzzCheck(pFile != nullptr);
    for (long nRecord = 0; nRecord < static_cast<long>(nSize); nRecord += kUserRecordSize) {
        for (long nOffset : {kHomeNameOffset, kAwayNameOffset, kDivisionNameOffset}) {
            char szName[21] = {};
            FuzzCheck(std::fseek(pFile, nRecord + nOffset, SEEK_SET) == 0);
            CPatcher::ReadTeamName(pFile, szName);
            const size_t nLen = std::strlen(szName);
            FuzzCheck(nLen <= 19 && (nLen == 0 || szName[nLen - 1] != ' '));
            char szFolder[kMaxPath];
            if (FormPatchFolder(g_prog.c_str(), szName, false, szFolder))
                FuzzCheck(std::strncmp(szFolder, g_prog.c_str(), g_prog.size()) == 0 &&
                      std::strpbrk(szFolder + g_prog.size() + 7, "\\/:") == nullptr);
        }
    }
    std::fclose(pFile);
}

class CSilentDevice : public ISoundDevice {
public:
    bool PlayWave(const void*, size_t nSize) override { return nSize >= 12; }
    void Beep() override {}
    void StopWave() override {}
};

void FuzzWave(const uint8_t* pData, size_t nSize) {
    WriteInput(g_prog + "/Ok.wav", pData, nSize);
    CSilentDevice device;
    CSound sound;
    sound.SetDevice(&device);
    const bool bLoaded = sound.LoadWave((g_prog + "/Ok.wav").c_str());
    FuzzCheck(bLoaded == (nSize >= 12 && std::memcmp(pData, "RIFF", 4) == 0 && std::memcmp(pData + 8, "WAVE", 4) == 0));
    sound.Play();
}
void FuzzJournal(const uint8_t* pData, size_t nSize) {
    const std::string journal = g_prog + "/" + kSwitchJournalName;
    WriteInput(journal, pData, nSize);
    CSettings s;
    SafeCopy(s.m_szAppDir, sizeof(s.m_szAppDir), g_prog.c_str());
    s.SetInstalledNames("Old home", "Old away", "Old division");
    CSwitchRecord record;
    const bool bRead = ParseSwitchJournal(reinterpret_cast<const char*>(pData), nSize, &record);
    char szLine[kLineSize];
    FuzzCheck(RecoverCutOffSwitch(s, szLine, sizeof(szLine)));
    FuzzCheck(!PlatFileExists(journal.c_str()) && Terminated(szLine, sizeof(szLine)) && szLine[0] != '\0');
    FuzzCheck(Terminated(s.m_szHome, sizeof(s.m_szHome)) && Terminated(s.m_szAway, sizeof(s.m_szAway)) &&
              Terminated(s.m_szDivision, sizeof(s.m_szDivision)));
    // Each name is the journal's old or new one, or, for a journal that cannot be read, the saved one.
    const CInstalledNames expected = bRead ? NamesAfterCutOff(record) : s.GetInstalledNames();
    FuzzCheck(std::strcmp(s.m_szHome, bRead ? expected.m_szHome : "Old home") == 0);
    FuzzCheck(std::strcmp(s.m_szAway, bRead ? expected.m_szAway : "Old away") == 0);
    // What the journal's writer writes, its reader reads back.
    if (bRead) {
        CSwitchJournal writer;
        FuzzCheck(writer.Begin(g_prog.c_str(), record.m_old, record.m_new));
        CSettings again;
        SafeCopy(again.m_szAppDir, sizeof(again.m_szAppDir), g_prog.c_str());
        again.SetInstalledNames("", "", "");
        FuzzCheck(RecoverCutOffSwitch(again, szLine, sizeof(szLine)));
        // Names with a line break or a tab of their own do not survive the text form; all others do.
        if (!std::strpbrk(record.m_old.m_szHome, "\t\r\n") && !std::strpbrk(record.m_old.m_szAway, "\t\r\n") &&
            !std::strpbrk(record.m_old.m_szDivision, "\t\r\n") && !std::strpbrk(record.m_new.m_szHome, "\t\r\n"))
            FuzzCheck(std::strcmp(again.m_szHome, record.m_old.m_szHome) == 0);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    if (nSize < 1 || nSize > kMaxInput) return 0;
    if (g_scratch.empty()) EnterScratch();
    switch (pData[0] % 4) {
    case 0:
        FuzzSettings(pData + 1, nSize - 1);
        break;
    case 1:
        FuzzUserFile(pData + 1, nSize - 1);
        break;
    case 2:
        FuzzWave(pData + 1, nSize - 1);
        break;
    default:
        FuzzJournal(pData + 1, nSize - 1);
        break;
    }
    return 0;
}
