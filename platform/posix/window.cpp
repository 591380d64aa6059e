// window.cpp (posix): no windows of other programs exist here.
#include "platform/window.h"

PlatWindow PlatFindTopWindow(const char*, const char*) {
    return nullptr;
}

bool PlatShowWindow(PlatWindow, int) {
    return false;
}

uint32_t PlatGetWindowProcessId(PlatWindow) {
    return 0;
}
