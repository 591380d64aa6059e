#include "common/copy_phase.h"

size_t CopyPhaseGap(uintptr_t nBase, int64_t nOffset) {
    // Unsigned arithmetic wraps, and kCopyPhase divides 2^N, so the difference modulo kCopyPhase is exact even
    // for negative offsets.
    return static_cast<size_t>((static_cast<uint64_t>(nOffset) - static_cast<uint64_t>(nBase)) & (kCopyPhase - 1));
}
