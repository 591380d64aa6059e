// keyboard.cpp (posix): no keyboard state to ask for; no key is ever pressed.
#include "platform/keyboard.h"

uint16_t PlatGetAsyncKeyState(int) {
    return 0;
}
