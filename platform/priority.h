// priority.h: priority classes of processes (the Win32 *_PRIORITY_CLASS values). Elsewhere than on Windows
// there are no priority classes: every call answers "not there" and changes nothing.
#pragma once
#include <cstdint>

constexpr int kPriorityIdle = 0x40;
constexpr int kPriorityNormal = 0x20;
constexpr int kPriorityHigh = 0x80;

struct PlatProcess;

// Gives the process nClass and returns the class it had before: 0 when the old class could not be read,
// -1 when the process cannot be opened for it (then nothing changed).
int PlatSetProcessIdPriority(uint32_t nProcessId, int nClass);

// Gives a process that we started the class; false when that failed.
bool PlatSetProcessPriority(PlatProcess* pProcess, int nClass);
