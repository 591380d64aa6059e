// sound.cpp: the end-of-switch sound.
#include "core/sound.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/sound_output.h"

namespace {
class CPlatformSoundDevice : public ISoundDevice {
public:
    bool PlayWave(const void* pData, size_t nSize) override { return PlatPlayWaveAsync(pData, nSize); }
    void Beep() override { PlatBeep(); }
    void StopWave() override { PlatStopWave(); }
};

// "RIFF", a 4-byte size, "WAVE": the least a wave image holds.
constexpr size_t kWaveHeaderSize = 12;

bool IsWaveImage(const std::vector<uint8_t>& data) {
    return data.size() >= kWaveHeaderSize && std::memcmp(data.data(), "RIFF", 4) == 0 &&
           std::memcmp(data.data() + 8, "WAVE", 4) == 0;
}
}  // namespace

ISoundDevice& PlatformSoundDevice() {
    static CPlatformSoundDevice s_device;
    return s_device;
}

CSound::CSound() : m_bLoaded(false), m_pDevice(&PlatformSoundDevice()) {}

CSound::~CSound() {
    if (m_bLoaded) m_pDevice->StopWave();
}

bool CSound::LoadWave(const char* pszPath) {
    if (m_bLoaded) return true;
    FILE* pFile = pszPath ? PlatOpenFile(pszPath, "rb") : nullptr;
    if (!pFile) return false;
    std::vector<uint8_t> data;
    uint8_t aBlock[65536];
    size_t n;
    while ((n = std::fread(aBlock, 1, sizeof(aBlock), pFile)) > 0) data.insert(data.end(), aBlock, aBlock + n);
    const bool bReadOk = std::ferror(pFile) == 0;
    std::fclose(pFile);
    if (!bReadOk || !IsWaveImage(data)) return false;
    m_wave.swap(data);
    m_bLoaded = true;
    return true;
}

void CSound::Play() {
    if (m_bLoaded && m_pDevice->PlayWave(m_wave.data(), m_wave.size())) return;
    m_pDevice->Beep();
}

void CSound::SetDevice(ISoundDevice* pDevice) {
    if (m_bLoaded) m_pDevice->StopWave();
    m_pDevice = pDevice ? pDevice : &PlatformSoundDevice();
}
