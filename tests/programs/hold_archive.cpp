// hold_archive.cpp: a second program for the tests of archives held by one writer. It opens an archive to change
// it, queues one file, says so by creating READY, and closes the archive (rebuilding it) only once RELEASE
// exists, so that a test can run another program while the archive is held.
// Usage: hold_archive fsh|big ARCHIVE FILE ID READY RELEASE
#include <cstdio>
#include <cstring>

#include "big/big_file.h"
#include "fsh/fsh_file.h"
#include "platform/files.h"
#include "platform/process.h"

namespace {

bool WaitForRelease(const char* pszReady, const char* pszRelease) {
    if (FILE* pReady = PlatOpenFile(pszReady, "wb")) std::fclose(pReady);
    for (int i = 0; i < 6000; ++i) {
        if (PlatFileExists(pszRelease)) return true;
        PlatSleep(10);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fputs("usage: hold_archive fsh|big ARCHIVE FILE ID READY RELEASE\n", stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "fsh") == 0) {
        g_fshReport.SetStyle(ReportStyle::Console);
        CFshFile fsh;
        if (!fsh.Open(argv[2], kFshModeModify)) return 1;
        fsh.Import(argv[3], argv[4]);
        if (!WaitForRelease(argv[5], argv[6])) return 1;
        fsh.Close();
    } else {
        g_bigReport.SetStyle(ReportStyle::Console);
        CBigFile big;
        if (!big.Open(argv[2], kBigModeModify)) return 1;
        big.Import(argv[3], argv[4]);
        if (!WaitForRelease(argv[5], argv[6])) return 1;
        big.Close();
    }
    std::fflush(stdout);
    return 0;
}
