// The game folder from the registry: read access only, the 32-bit view (where the game's installer writes)
// before the 64-bit one. The keys are written into this build's private Wine prefix.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/patcher.h"
#include "tests/programs/win_probe.h"

namespace {
// Written through the registry calls directly rather than by a reg.exe process per step: each step is done
// when its call returns.
const char kKey[] = "Software\\EA SPORTS\\FIFA 2001";

void SetInstallDir(const std::string& value, ProbeView view) {
    ASSERT_TRUE(ProbeWriteMachineString(view, kKey, "Install Dir", value));
}

void DeleteKey(ProbeView view) {
    ProbeDeleteMachineTree(view, kKey);
}

std::string ReadGameDir() {
    char szDir[260];
    std::memset(szDir, 'x', sizeof(szDir));
    CPatcher::ReadGameDir(szDir, 259);
    EXPECT_EQ(szDir[259], '\0');
    return szDir;
}

// The key is shared by every process of the prefix, the Kickora e2e cases among them.
class GameKeyLock {
public:
    GameKeyLock() : m_pLock(ProbeLockGameKey()) {}
    ~GameKeyLock() { ProbeUnlockGameKey(m_pLock); }
    GameKeyLock(const GameKeyLock&) = delete;
    GameKeyLock& operator=(const GameKeyLock&) = delete;

private:
    void* m_pLock;
};

// One test for the whole sequence, under the key's lock.
TEST(GameRegistryTest, ReadsTheInstallDirOf32BitViewFirstThenThe64BitView) {
    const GameKeyLock lock;
    DeleteKey(ProbeView::Bits32);
    DeleteKey(ProbeView::Bits64);
    EXPECT_EQ(ReadGameDir(), "");

    SetInstallDir("C:\\Games\\Sixty Four", ProbeView::Bits64);
    EXPECT_EQ(ReadGameDir(), "C:\\Games\\Sixty Four");

    SetInstallDir("C:\\Games\\FIFA 2001", ProbeView::Bits32);
    EXPECT_EQ(ReadGameDir(), "C:\\Games\\FIFA 2001");

    const std::string longValue = "C:\\" + std::string(297, 'g');
    SetInstallDir(longValue, ProbeView::Bits32);
    EXPECT_EQ(ReadGameDir(), longValue.substr(0, 259));

    // Over the 1024-byte read buffer: the game counts as not installed.
    DeleteKey(ProbeView::Bits64);
    SetInstallDir("C:\\" + std::string(1100, 'g'), ProbeView::Bits32);
    EXPECT_EQ(ReadGameDir(), "");

    DeleteKey(ProbeView::Bits32);
    EXPECT_EQ(ReadGameDir(), "");
}
}  // namespace
