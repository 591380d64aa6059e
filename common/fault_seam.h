// fault_seam.h: where a test cuts a run short as a kill or a power cut would, or makes one step fail as the
// system would. Production code asks at a few named points and carries on when no test has set a hook.
#pragma once
#include <functional>

enum class FaultPoint {
    Replace,      // a finished temporary file is about to replace its target (the path of the target)
    ScriptEnded,  // a switch's script has ended (the script's path)
};

enum class FaultAction {
    None,  // go on
    Fail,  // this step fails, as the system's call would
    Kill,  // the program stops here: nothing more is done, nothing is cleaned up
};

using FaultHook = std::function<FaultAction(FaultPoint, const char* pszWhat)>;

// For tests only; an empty hook ends the faults. Not for use while other threads run.
void SetFaultHook(FaultHook hook);
FaultAction AskFault(FaultPoint point, const char* pszWhat);
