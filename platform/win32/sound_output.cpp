// sound_output.cpp (win32): plays a wave image from memory without waiting, and the simple beep.
#include "platform/sound_output.h"

#include <windows.h>
#include <mmsystem.h>

bool PlatPlayWaveAsync(const void* pData, size_t nSize) {
    if (!pData || nSize == 0) return false;
    // SND_NODEFAULT: a damaged image must stay silent rather than play the system's default sound.
    return PlaySoundA(static_cast<LPCSTR>(pData), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT) != FALSE;
}

void PlatBeep() {
    MessageBeep(0xFFFFFFFF);
}

void PlatStopWave() {
    PlaySoundA(nullptr, nullptr, 0);
}
