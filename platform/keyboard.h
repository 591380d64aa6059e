// keyboard.h: the state of a key, asked for at any time from any thread. Elsewhere than on Windows there is
// no keyboard state to ask for: no key is ever pressed.
#pragma once
#include <cstdint>

// The 16-bit asynchronous state of a virtual-key code (GetAsyncKeyState): non-zero when the key is down now
// or was pressed since the previous query.
uint16_t PlatGetAsyncKeyState(int nVirtualKey);
