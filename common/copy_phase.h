// copy_phase.h: where a read lands in our copy block. The system copies a file's bytes out of whole pages,
// where each byte sits at its file offset's phase modulo 64, and the C library out of a buffer filled the same
// way; measured natively and under Wine, that copy runs 4-5 times slower when source and destination are out of
// phase, and archive entries start at any offset. Each byte landed at its offset's phase keeps the copy in step.
#pragma once
#include <cstddef>
#include <cstdint>

// The phase period: a cache line, and the widest alignment the copy routines use.
constexpr size_t kCopyPhase = 64;

// How far past nBase the byte of file offset nOffset lands so that its address has the offset's phase
// modulo kCopyPhase: 0 to kCopyPhase - 1.
size_t CopyPhaseGap(uintptr_t nBase, int64_t nOffset);
