// The keys the Force-Windows key dialog refuses: those a player needs in the game's menus and text fields.
#include <gtest/gtest.h>

#include "core/force_key.h"

namespace {

// Most refused ranges are checked on both sides of an edge, so a bound that slips by one fails
// here: 0x39 ("9") is refused and 0x3A taken, 0x40 is taken and 0x41 ("A") refused, 0x28 is
// refused and 0x29 taken. The same holds at the ends of the code range, with 0x04 and 0xFF refused
// but 0x05 and 0xFE taken.
TEST(ForceKey, GameKeysAndNonKeysAreRefusedOthersTaken) {
    const struct {
        int nKey;
        bool bAllowed;
        const char* pszName;
    } cases[] = {
        {0x00, false, "no key"},
        {0x01, false, "left mouse button"},
        {0x04, false, "middle mouse button"},
        {0x08, false, "Backspace"},
        {0x09, false, "Tab"},
        {0x0D, false, "Enter"},
        {0x1B, false, "Esc"},
        {0x20, false, "Space"},
        {0x25, false, "left arrow"},
        {0x26, false, "up arrow"},
        {0x27, false, "right arrow"},
        {0x28, false, "down arrow"},
        {0x30, false, "0"},
        {0x39, false, "9"},
        {0x41, false, "A"},
        {0x5A, false, "Z"},
        {0x60, false, "number pad 0"},
        {0x69, false, "number pad 9"},
        {0xFF, false, "beyond the keys"},
        {0x05, true, "first key code"},
        {0x6D, true, "number pad minus (the default)"},
        {0x6A, true, "number pad *"},
        {0x74, true, "F5"},
        {0x13, true, "Pause"},
        {0x24, true, "Home"},
        {0x29, true, "Select, after the arrows"},
        {0x2F, true, "Help, below 0"},
        {0x3A, true, "after 9"},
        {0x40, true, "before A"},
        {0x5B, true, "left Windows key, after Z"},
        {0xA0, true, "left Shift"},
        {0xFE, true, "last key code"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run shows every wrong key, each by
    // its name.
    for (const auto& c : cases) EXPECT_EQ(IsForceKeyAllowed(c.nKey), c.bAllowed) << c.pszName;
}

}  // namespace
