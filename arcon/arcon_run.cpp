/*
 * Runs one archive command and turns its outcome into an exit status. The switch selects a table
 * row giving the operation, the least argument count and the access mode. The archive is then
 * opened, worked on with the remaining arguments and closed. The status is worked out after
 * closing, because queued imports are applied there and can still add errors.
 */
#include "arcon/arcon_run.h"

#include <cstdio>

#include "big/big_file.h"
#include "common/text.h"

namespace {

enum class Operation { None, List, Export, Import, ImportAs };

struct SwitchForm {
    const char* pszSwitch;
    Operation operation;
    // The archive counts too, so 3 means archive, file and one name.
    int nLeastArgs;  // arguments after the switch
    int nMode;       // access mode of Open
};

const SwitchForm kForms[] = {
    {"/l", Operation::List, 1, 1},
    {"/e", Operation::Export, 2, 2},
    {"/i", Operation::Import, 2, 3},
    {"/is", Operation::ImportAs, 3, 3},
};

void PrintUsage() {
    std::printf(
        "Arcon lists, exports or imports the files of a BIG archive\r\n"
        "Usage:\r\n"
        "List  : Arcon /l [BIGfile] {Pattern}\r\n"
        "Export: Arcon /e [BIGfile] [Pattern] {Pattern ...}\r\n"
        "Import: Arcon /i [BIGfile] [File] {File ...}\r\n"
        "Import: Arcon /is [BIGfile] [File] [Name] {Name ...}\r\n"
        "Patterns take * and ?; a part without * also matches longer names (abc matches abcd.dat).\r\n"
        "A file that does not fit into its entry is added when the archive is rebuilt at the end.\r\n");
}

bool List(CBigFile& big, const char* pszPattern) {
    int nFiles = 0;
    unsigned long long nBytes = 0;
    // Each search resumes one past the last hit, so no entry is listed twice; -1 ends the loop.
    for (int i = big.FindMatch(pszPattern, 0); i >= 0; i = big.FindMatch(pszPattern, i + 1)) {
        const BigEntry* pEntry = big.GetEntry(i);
        std::printf("%-32s %10u bytes at 0x%.8X\n", pEntry->m_szName, pEntry->m_nSize, pEntry->m_nOffset);
        ++nFiles;
        nBytes += pEntry->m_nSize;
    }
    std::printf("[-- Statistics: %d files with %llu bytes --]\n", nFiles, nBytes);
    return true;
}

}  // namespace

ArconExit RunArcon(int argc, const char* const* argv) {
    std::printf("Arcon v1.0\r\n");
    const SwitchForm* pForm = nullptr;
    if (argc >= 3) {
        for (const SwitchForm& form : kForms) {
            if (CompareNoCase(argv[1], form.pszSwitch) == 0) pForm = &form;
        }
    }
    // "/is a.big x.dat" gives argc 4, and 4 - 2 is below 3, so usage is printed before the archive
    // is opened.
    if (!pForm || argc - 2 < pForm->nLeastArgs) {
        PrintUsage();
        return ArconExit::Usage;
    }

    CBigFile big;
    const char* pszArchive = argv[2];
    if (!big.Open(pszArchive, pForm->nMode)) return ArconExit::Failed;
    bool bOk = true;
    switch (pForm->operation) {
        case Operation::List:
            bOk = List(big, argc > 3 ? argv[3] : "*");
            break;
        case Operation::Export:
            // The call stands left of &&, so a failed pattern doesn't stop the later ones.
            for (int i = 3; i < argc; ++i) bOk = big.Export(argv[i]) && bOk;
            break;
        case Operation::Import:
            for (int i = 3; i < argc; ++i) bOk = big.Import(argv[i], nullptr) && bOk;
            break;
        case Operation::ImportAs:
            // The one source in argv[3] is imported again for each name.
            for (int i = 4; i < argc; ++i) bOk = big.Import(argv[3], argv[i]) && bOk;
            break;
        case Operation::None:
            break;
    }
    // Close applies the queue; a rebuild that fails reports a flagged line.
    big.Close();
    // Import returns true even after flagging a file, so the error count must be checked too.
    return bOk && big.GetErrorCount() == 0 ? ArconExit::Ok : ArconExit::Failed;
}
