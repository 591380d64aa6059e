// Arcon: the BIG archive console tool.
#include "arcon/arcon_run.h"
#include "big/big_file.h"
#include "platform/console.h"

int main(int argc, char** argv) {
    // Lines carry their own CR LF; text mode on Windows would double the CR.
    PlatSetStdoutBinary();
    g_bigReport.SetStyle(ReportStyle::Console);
    return static_cast<int>(RunArcon(argc, argv));
}
