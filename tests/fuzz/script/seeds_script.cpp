// Writes seed scripts for fuzz_script into the folder given as the first argument.
#include <cstdio>
#include <string>

namespace {

// Adjacent literals join into one string, so an entry ends only at a comma; leaving one out would
// merge two seeds. The five entries become seed0.bat to seed4.bat.
const char* const kSeeds[] = {
    "@ECHO OFF\r\nREM [TITLE] \"Seed\"\r\nREM [MENU] [ID=\"ball\"] [GROUP=2] [SKIP=\"no\"] \"New ball\"\r\n"
    "REM [MENU] [ID=\"kit\"] [PARENT=\"ball\"] [NOCHECK] \"Kit\"\r\nREM [OPTION=\"ball\"]\r\nECHO  ball on\r\n"
    "REM [SET=\"kit\"] [FALSE]\r\nREM [OPTION=\"kit\"]\r\nECHO kit\r\nREM [OPTION=\"GLOBAL\"]\r\nCLS\r\nPAUSE\r\n",
    "ECHO one\nMD sub\nCOPY fuzz.bat +fuzz.bat sub.txt\nIF EXIST sub.txt IF NOT EXIST none ECHO both\n"
    "IF EXIST \"sub.txt\" REN sub.txt moved.txt\nDEL moved.txt none\nCD sub\nCD none\nMD sub\n",
    "tool.exe a \"b c\" [d]\r\n\"quoted tool\" x\r\nGOTO end\r\n:end\r\nCD.\r\nREM [LINK] Viewer viewer.exe\r\n",
    "COPY fuzz.bat a.fsh\r\nPictor /e a.fsh *\r\nPictor /i a.fsh ab12 fuzz.bat\r\nPictor ab12 a.fsh cd34 b.fsh\r\n"
    "Pictor /c b.fsh ab12 a.fsh zzzz\r\nArcon /l a.big\r\nCOPY fuzz.bat a.big\r\nArcon /is a.big fuzz.bat x y\r\n"
    "Arcon /e a.big *\r\nArcon /x a.big\r\n",
    "[A][B] \"unclosed\r\nREM [SET=\"\"]\r\nREM [OPTION=\"\"]\r\nECHO\r\nIF NOT NOT EXIST a ECHO x",
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: seeds_script folder\n");
        return 1;
    }
    int nIndex = 0;
    for (const char* pszSeed : kSeeds) {
        // The number comes from the position in the table, so a new entry belongs at the end if
        // the existing file names are to stay the same.
        const std::string path = std::string(argv[1]) + "/seed" + std::to_string(nIndex++) + ".bat";
        // Binary mode writes the line ends as they stand, since some seeds use CR LF and one uses
        // bare LF. The folder must exist already, because fopen does not create it.
        FILE* pFile = std::fopen(path.c_str(), "wb");
        if (!pFile) return 1;
        std::fputs(pszSeed, pFile);
        std::fclose(pFile);
    }
    return 0;
}
