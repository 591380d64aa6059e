// sound_output.cpp (posix): a silent stand-in, so that the switcher runs the same way on Linux.
#include "platform/sound_output.h"

bool PlatPlayWaveAsync(const void* pData, size_t nSize) {
    return pData != nullptr && nSize > 0;
}

void PlatBeep() {}

void PlatStopWave() {}
