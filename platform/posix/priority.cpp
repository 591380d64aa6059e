// priority.cpp (posix): priority classes do not exist here; nothing is changed.
#include "platform/priority.h"

int PlatSetProcessIdPriority(uint32_t, int) {
    return -1;
}

bool PlatSetProcessPriority(PlatProcess*, int) {
    return false;
}
