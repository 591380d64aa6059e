// check_report.h: the words of the patch check's report, in the current language.
#pragma once
#include <string>

#include "script/script_check.h"

// One finding as one log line: where (patch folder, script, line number), what is wrong in plain words with the
// name it is about and the IF EXIST test the line depends on, then the line as written.
// "Teams\Leeds\install-h.bat, line 4: no such file: kit.fsh -- COPY kit.fsh ..\data\kits.fsh"
std::string FormatFinding(const std::string& patch, const CFinding& finding);

// The closing line: "Patches checked: 12, with findings: 2, findings: 3".
std::string FormatCheckSummary(int nPatches, int nPatchesWithFindings, int nFindings);
