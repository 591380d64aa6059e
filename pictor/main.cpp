// main.cpp: Pictor, the console tool that lists, exports, imports and copies the pictures of an FSH archive.
// The exit status is always 0, since patch scripts run on whatever happened.
#include "common/file_range.h"
#include "fsh/fsh_file.h"
#include "pictor/pictor_run.h"
#include "platform/console.h"

int main(int argc, char** argv) {
    SetCopyBlockSize(kCopyBlockPictor);
    // Lines carry their own CR LF; text mode on Windows would double the CR.
    PlatSetStdoutBinary();
    g_fshReport.SetStyle(ReportStyle::Console);
    RunPictor(argc, argv);
    return 0;
}
