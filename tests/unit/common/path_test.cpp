#include <gtest/gtest.h>

#include "common/path.h"

namespace {

TEST(DeviceName, BaseBeforeTheFirstDotIsTestedInEveryPart) {
    const char* const devices[] = {"CON", "prn", "Aux", "NUL", "com1", "COM9", "lpt1", "LPT9", "com1.dat",
                                   "NUL .txt", "aux.", "con..", "CON  ", "nul.tar.gz", "sub\\COM1.bmp", "lpt3/x",
                                   "a/b\\prn.x"};
    for (const char* name : devices) EXPECT_TRUE(IsDeviceName(name)) << name;
    const char* const files[] = {"", "COM0", "COM10", "LPT", "CONX", "xcon", "con1", "aux1.dat", "a.con",
                                 "sub\\nul_", "nu l", ".con", "CO N"};
    for (const char* name : files) EXPECT_FALSE(IsDeviceName(name)) << name;
    EXPECT_FALSE(IsDeviceName(nullptr));
}

}  // namespace
