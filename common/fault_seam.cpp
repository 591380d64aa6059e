/*
 * Keeps one hook for the whole program in a function-local static, built on first use; without
 * one, AskFault answers None.
 */
#include "common/fault_seam.h"

namespace {
FaultHook& Hook() {
    static FaultHook hook;
    return hook;
}
}  // namespace

void SetFaultHook(FaultHook hook) {
    Hook() = std::move(hook);
}

FaultAction AskFault(FaultPoint point, const char* pszWhat) {
    const FaultHook& hook = Hook();
    return hook ? hook(point, pszWhat ? pszWhat : "") : FaultAction::None;
}
