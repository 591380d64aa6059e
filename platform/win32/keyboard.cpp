// keyboard.cpp (win32): the asynchronous key state.
#include "platform/keyboard.h"

#include <windows.h>

uint16_t PlatGetAsyncKeyState(int nVirtualKey) {
    return static_cast<uint16_t>(GetAsyncKeyState(nVirtualKey));
}
