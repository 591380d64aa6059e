// Writes seed inputs for fuzz_check into the folder given as the first argument: an install, a NUL byte, its
// cleanup.
#include <cstdio>
#include <string>

namespace {

// The '\0' is added as a char of its own because a string built from a plain literal stops at its
// first NUL. The first two seeds have script text on both sides of the NUL; the third has none, so
// input without a separator is covered too.
const std::string kSeeds[] = {
    std::string(
        "@ECHO OFF\r\nCOPY ..\\..\\..\\game\\data\\kits.fsh kits.bak\r\nPictor /i ..\\..\\..\\game\\data\\kits.fsh "
        "ab12 kit.fsh\r\nArcon /is ..\\..\\..\\game\\data\\crests.big kit.fsh a.dat new.dat\r\n") +
        '\0' + "COPY kits.bak ..\\..\\..\\game\\data\\kits.fsh\r\nDEL kits.bak\r\n",
    std::string("REM [MENU] [ID=\"x\"] \"X\"\r\nREM [SET=\"x\"] [FALSE]\r\nREM [OPTION=\"x\"]\r\nCOPY a b\r\n"
                "REM [OPTION=\"GLOBAL\"]\r\nIF EXIST kit.fsh IF NOT EXIST none CD sub\r\nMD sub\r\nCD sub\r\n"
                "COPY ..\\kit.fsh +..\\kit.fsh x.fsh\r\nREN x.fsh y.fsh\r\nPictor /e y.fsh * out*.bmp\r\n") +
        '\0' +
        "Pictor /e kit.fsh *\r\nPictor cd34 kit.fsh ab12 ..\\..\\..\\game\\data\\kits.fsh\r\nArcon /e "
        "..\\..\\..\\game\\data\\crests.big data\\*\r\nArcon /x a\r\nPictor\r\ntool.exe /s\r\n",
    std::string("Pictor /c ..\\..\\..\\game\\data\\crests.big ab12 kit.fsh zz99\r\nArcon /i kit.fsh *.*\r\n"
                "DEL none /Q\r\nCOPY /B /Y kit.fsh\r\n\"C:\\Program Files\\x.exe\"\r\n"),
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: seeds_check folder\n");
        return 1;
    }
    int nIndex = 0;
    for (const std::string& seed : kSeeds) {
        // Names follow the array order, seed0 to seed2. The folder must already exist, since fopen
        // does not create it.
        const std::string path = std::string(argv[1]) + "/seed" + std::to_string(nIndex++);
        // Binary mode keeps each \r\n as it stands; text mode on Windows would write \r\r\n.
        FILE* pFile = std::fopen(path.c_str(), "wb");
        if (!pFile) return 1;
        // The length comes from size(), as strlen would drop everything from the NUL on.
        std::fwrite(seed.data(), 1, seed.size(), pFile);
        std::fclose(pFile);
    }
    return 0;
}
