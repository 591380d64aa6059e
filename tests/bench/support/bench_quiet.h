// bench_quiet.h: what a benchmark gives the patcher in place of the window and the sound: a log that only
// counts its lines and a sound device that plays nothing.
#pragma once
#include <cstddef>

#include "common/log_list.h"
#include "core/sound.h"

class CSilentSound : public ISoundDevice {
public:
    bool PlayWave(const void*, size_t) override { return true; }
    void Beep() override {}
    void StopWave() override {}
};

class CCountingLog : public ILogList {
public:
    void AddLine(const char*) override { ++m_nLines; }
    long m_nLines = 0;
};
