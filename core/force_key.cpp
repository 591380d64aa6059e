// force_key.cpp: the keys the Force-Windows key dialog refuses.
#include "core/force_key.h"

namespace {
// Windows virtual-key codes.
constexpr int kFirstKeyCode = 5;  // below: none, the mouse buttons, Break
// Inclusive, so 254 can still be chosen and 255 is refused.
constexpr int kLastKeyCode = 254;
constexpr int kBackspace = 0x08;
constexpr int kTab = 0x09;
constexpr int kEnter = 0x0D;
constexpr int kEscape = 0x1B;
constexpr int kSpace = 0x20;
// The four arrows have consecutive codes, 0x25 to 0x28, so the two ends describe them all.
constexpr int kLeftArrow = 0x25;
constexpr int kDownArrow = 0x28;
constexpr int kDigit0 = 0x30;
constexpr int kDigit9 = 0x39;
constexpr int kLetterA = 0x41;
constexpr int kLetterZ = 0x5A;
constexpr int kNumPad0 = 0x60;
constexpr int kNumPad9 = 0x69;
}  // namespace

// Whatever is not refused is allowed: F1 (0x70) passes each test and gives true, while A (0x41)
// falls in the letter range and gives false.
bool IsForceKeyAllowed(int nKey) {
    if (nKey < kFirstKeyCode || nKey > kLastKeyCode) return false;
    switch (nKey) {
    case kBackspace:
    case kTab:
    case kEnter:
    case kEscape:
    case kSpace:
        return false;
    default:
        break;
    }
    // Both ends of each range count, so 0x69 is refused and 0x6A allowed.
    const bool bGameKey = (nKey >= kLeftArrow && nKey <= kDownArrow) || (nKey >= kDigit0 && nKey <= kDigit9) ||
                          (nKey >= kLetterA && nKey <= kLetterZ) || (nKey >= kNumPad0 && nKey <= kNumPad9);
    return !bGameKey;
}
