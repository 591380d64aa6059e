// sound_output.h: the two sounds the program makes. Elsewhere than on Windows both are silent stand-ins.
#pragma once
#include <cstddef>

// Starts playing a wave file image and returns at once. The bytes must stay unchanged and alive until the
// sound has ended or another one has started. False when the system refused it.
bool PlatPlayWaveAsync(const void* pData, size_t nSize);

// The system's simple beep.
void PlatBeep();

// Stops a wave started by PlatPlayWaveAsync, so that its bytes may be released.
void PlatStopWave();
