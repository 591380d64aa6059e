// core_recorders.h: recorders that stand in for the main window's controls and the sound output.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common/log_list.h"
#include "core/controls.h"
#include "core/sound.h"

class CLogRecorder : public ILogList {
public:
    void AddLine(const char* pszText) override {
        m_lines.emplace_back(pszText);
        if (m_onLine) m_onLine(m_lines.back());
    }
    std::vector<std::string> m_lines;
    // Called after each line, for tests that act while a line is being shown.
    std::function<void(const std::string&)> m_onLine;
};

class CLabelRecorder : public ILabel {
public:
    void SetText(const char* pszText) override { m_texts.emplace_back(pszText); }
    std::vector<std::string> m_texts;
};

class CButtonRecorder : public IButton {
public:
    void SetText(const char* pszText) override { m_texts.emplace_back(pszText); }
    void Enable(bool bEnable) override { m_enables.push_back(bEnable); }
    std::vector<std::string> m_texts;
    std::vector<bool> m_enables;
};

class CSoundRecorder : public ISoundDevice {
public:
    bool PlayWave(const void* pData, size_t nSize) override {
        m_waves.emplace_back(static_cast<const unsigned char*>(pData), static_cast<const unsigned char*>(pData) + nSize);
        return m_bAccept;
    }
    void Beep() override { ++m_nBeeps; }
    void StopWave() override { ++m_nStops; }

    std::vector<std::vector<unsigned char>> m_waves;
    int m_nBeeps = 0;
    int m_nStops = 0;
    bool m_bAccept = true;
};
