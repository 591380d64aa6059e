// kickora-check: the patch check of Kickora on the command line, for kit makers on any system. Prints the same
// report as Kickora's Tools > "Check patches" and exits with 0 (nothing found), 1 (findings) or 2 (bad
// arguments).
#include "kickora_check/check_run.h"
#include "lang/lang.h"
#include "platform/console.h"

namespace {

class CConsoleReport : public ILogList {
public:
    void AddLine(const char* pszText) override { PlatPrintTextLine(pszText); }
};

}  // namespace

int main(int argc, char** argv) {
    SetLanguage(-1);
    CConsoleReport report;
    return static_cast<int>(RunCheck(argc, argv, report));
}
