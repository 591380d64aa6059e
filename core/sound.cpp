// sound.cpp: the end-of-switch sound.
#include "core/sound.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/sound_output.h"

namespace {
// Keeps two wave images in memory and plays them through a replaceable device, with a beep as the
// fallback. Loading fills a vector only with a fully read and recognised image, so an empty vector
// means not loaded and leads to the beep. The device may still be playing from these vectors, so
// it has to be stopped before they are released.
class CPlatformSoundDevice : public ISoundDevice {
public:
    bool PlayWave(const void* pData, size_t nSize) override { return PlatPlayWaveAsync(pData, nSize); }
    void Beep() override { PlatBeep(); }
    void StopWave() override { PlatStopWave(); }
};

// "RIFF", a 4-byte size, "WAVE": the least a wave image holds.
constexpr size_t kWaveHeaderSize = 12;

bool IsWaveImage(const std::vector<uint8_t>& data) {
    // The size test comes first and keeps both compares inside the data.
    return data.size() >= kWaveHeaderSize && std::memcmp(data.data(), "RIFF", 4) == 0 &&
           std::memcmp(data.data() + 8, "WAVE", 4) == 0;
}
}  // namespace

ISoundDevice& PlatformSoundDevice() {
    static CPlatformSoundDevice s_device;
    return s_device;
}

CSound::CSound() : m_pDevice(&PlatformSoundDevice()) {}

CSound::~CSound() {
    StopIfLoaded();
}

bool CSound::LoadWave(const char* pszPath) {
    return LoadInto(m_ok, pszPath);
}

bool CSound::LoadWarningWave(const char* pszPath) {
    return LoadInto(m_warning, pszPath);
}

bool CSound::LoadInto(std::vector<uint8_t>& wave, const char* pszPath) {
    if (!wave.empty()) return true;
    FILE* pFile = pszPath ? PlatOpenFile(pszPath, "rb") : nullptr;
    if (!pFile) return false;
    std::vector<uint8_t> data;
    uint8_t aBlock[65536];
    size_t n;
    while ((n = std::fread(aBlock, 1, sizeof(aBlock), pFile)) > 0) data.insert(data.end(), aBlock, aBlock + n);
    // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart,
    // and it must be asked before fclose.
    const bool bReadOk = std::ferror(pFile) == 0;
    std::fclose(pFile);
    if (!bReadOk || !IsWaveImage(data)) return false;
    wave.swap(data);
    return true;
}

void CSound::Play() {
    PlayOrBeep(m_ok);
}

void CSound::PlayWarning() {
    PlayOrBeep(m_warning);
}

void CSound::PlayOrBeep(const std::vector<uint8_t>& wave) {
    if (!wave.empty() && m_pDevice->PlayWave(wave.data(), wave.size())) return;
    m_pDevice->Beep();
}

void CSound::SetDevice(ISoundDevice* pDevice) {
    // The old device must be stopped while m_pDevice still points to it.
    StopIfLoaded();
    m_pDevice = pDevice ? pDevice : &PlatformSoundDevice();
}

void CSound::StopIfLoaded() {
    if (!m_ok.empty() || !m_warning.empty()) m_pDevice->StopWave();
}
