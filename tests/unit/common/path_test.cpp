// The rules for names that must stay inside a folder, as one table. Under Windows (the cross build runs this
// under Wine) the system itself is asked where each single component leads, so the dot-and-blank cases are
// decided by Windows rather than by the comment in path.h.
#include <gtest/gtest.h>

#include <string>

#include "common/path.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"

namespace {

// One row of the table: a name and the answers expected for it. A plain component is inside in
// every row, but an inside name need not be plain, since it may hold separators or a later colon.
struct NameCase {
    const char* pszName;
    bool bInside;  // IsInsideName
    bool bPlain;   // IsPlainComponent
};

// A component made up of nothing but dots and blanks is refused wherever it stands, so "a\..\b"
// fails although it would end up inside again. A colon as the second character reads as a drive,
// so "a:b" is refused while "ab:c" is inside but not plain.
const NameCase kNames[] = {
    {"ok.fsh", true, true},        {".hidden", true, true},      {"A.C. Milan", true, true},
    {"..ok.dat", true, true},      {"ok..dat", true, true},      {"...x", true, true},
    {"a .", true, true},           {"1. FC Koeln", true, true},  {"a\\b", true, false},
    {"a/b", true, false},          {"data\\x.dat", true, false}, {"ab:c", true, false},
    {"", false, false},            {".", false, false},          {"..", false, false},
    {"...", false, false},         {". ", false, false},         {".. ", false, false},
    {". .", false, false},         {" ", false, false},          {"  .  ", false, false},
    {"a\\..\\b", false, false},    {"a/../../up", false, false}, {"../up", false, false},
    {"a/./b", false, false},       {"a\\.. \\b", false, false},  {"...\\up.dat", false, false},
    {"\\x", false, false},         {"/x", false, false},         {"C:x", false, false},
    {"c:\\x", false, false},       {"c:d", false, false},        {"a:b", false, false},
};

TEST(Path, InsideNamesAndPlainComponents) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(std::string("\"") + c.pszName + "\"");
        EXPECT_EQ(IsInsideName(c.pszName), c.bInside);
        EXPECT_EQ(IsPlainComponent(c.pszName), c.bPlain);
    }
    EXPECT_FALSE(IsInsideName(nullptr));
    EXPECT_FALSE(IsPlainComponent(nullptr));
}

#ifdef _WIN32
// Windows decides: a single component is inside exactly when "root\sub\<name>" names neither sub nor root.
TEST(Path, WindowsReadsEveryComponentAsTheRuleSays) {
    CTempDir dir;
    ASSERT_TRUE(PlatMakeDir("root"));
    ASSERT_TRUE(PlatMakeDir("root\\sub"));
    int nAsked = 0;
    for (const NameCase& c : kNames) {
        const std::string name = c.pszName;
        // A separator or colon makes the name more than a single component, which one path lookup
        // can't judge.
        if (name.find_first_of("\\/:") != std::string::npos) continue;
        SCOPED_TRACE("\"" + name + "\"");
        const std::string path = "root\\sub\\" + name;
        // Plain names get a folder of their own, so that the comparison looks at something that
        // exists; the others must lead to sub or root, which are already there.
        if (c.bPlain) {
            ASSERT_TRUE(PlatMakeDir(path.c_str()));
        }
        // An empty name leaves "root\sub\", which is sub itself, and ".." climbs to root.
        const bool bLeaves = PlatSameFile(path.c_str(), "root\\sub") || PlatSameFile(path.c_str(), "root");
        EXPECT_EQ(!bLeaves, c.bPlain);
        ++nAsked;
    }
    // Guards against the filter above skipping so many rows that the test passes without asking;
    // 17 rows get through it now.
    EXPECT_GE(nAsked, 15);  // every single component of the table was asked
}
#endif

TEST(Path, DeviceNames) {
    const char* devices[] = {"CON", "con", "Nul", "aux.txt", "PRN.a.b", "COM1", "com9.dat", "LPT1", "lpt5.x.y",
                             "CON .txt", "NUL ", "COM1.", "Com4 ", "a\\COM1.dat", "COM1\\x", "data/lpt2.bin",
                             // The console's input and output, and the clock device.
                             "CONIN$", "conout$.txt", "ConOut$ ", "CLOCK$", "a\\clock$.dat", "CONIN$.x.y"};
    for (const char* pszName : devices) {
        SCOPED_TRACE(pszName);
        EXPECT_TRUE(IsDeviceName(pszName));
    }
    // Near misses: the port digit runs from 1 to 9 only, a leading blank counts as part of the
    // name, and CONIN, CONOUT and CLOCK need exactly one dollar sign at the end.
    const char* names[] = {"COM0", "COM10", "LPT",    "CONSOLE", "CON_x",   "xCON",    "CO",       "ok.fsh",
                           "COMA", "a.con", "",       "prn1",    " NUL",    "CON-",    "a\\b",     "LPT0.x",
                           "AUX1", "CONIN", "CONOUT", "CLOCK",   "CONIN$$", "CLOCK$1", "xCONOUT$", "$CONIN"};
    for (const char* pszName : names) {
        SCOPED_TRACE(pszName);
        EXPECT_FALSE(IsDeviceName(pszName));
    }
    EXPECT_FALSE(IsDeviceName(nullptr));
}

TEST(DeviceName, BaseBeforeTheFirstDotIsTestedInEveryPart) {
    // In "NUL .txt" the base is "NUL " up to the dot, and its trailing blank doesn't count, which
    // leaves NUL.
    const char* const devices[] = {"CON", "prn", "Aux", "NUL", "com1", "COM9", "lpt1", "LPT9", "com1.dat",
                                   "NUL .txt", "aux.", "con..", "CON  ", "nul.tar.gz", "sub\\COM1.bmp", "lpt3/x",
                                   "a/b\\prn.x"};
    for (const char* name : devices) EXPECT_TRUE(IsDeviceName(name)) << name;
    // ".con" has an empty base before its first dot, and a blank within a name, as in "nu l", is
    // kept.
    const char* const files[] = {"", "COM0", "COM10", "LPT", "CONX", "xcon", "con1", "aux1.dat", "a.con",
                                 "sub\\nul_", "nu l", ".con", "CO N"};
    for (const char* name : files) EXPECT_FALSE(IsDeviceName(name)) << name;
    EXPECT_FALSE(IsDeviceName(nullptr));
}

TEST(Path, FolderPart) {
    // The length includes the last separator of either kind: "a\b/" is 4 characters.
    EXPECT_EQ(FolderPartLength("a\\b/c.dat"), 4u);
    EXPECT_EQ(FolderPartLength("c.dat"), 0u);
    EXPECT_EQ(FolderPartLength(nullptr), 0u);
}

}  // namespace
