// sound.h: the end-of-switch sounds, "Ok.wav" after a switch without an error and "Warning.wav" after one with
// an error, held in memory and played without waiting; the system's beep takes the place of one that could not
// be loaded.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Where the sound goes; the platform by default, a recorder in tests.
class ISoundDevice {
public:
    virtual ~ISoundDevice() = default;
    // Starts the wave image and returns at once; false when it was refused.
    virtual bool PlayWave(const void* pData, size_t nSize) = 0;
    virtual void Beep() = 0;
    // Ends a wave that may still play from memory that is about to be released.
    virtual void StopWave() = 0;
};

// The platform's sound output.
ISoundDevice& PlatformSoundDevice();

class CSound {
public:
    CSound();
    virtual ~CSound();
    CSound(const CSound&) = delete;
    CSound& operator=(const CSound&) = delete;

    // Reads the wave file into memory; false when it is missing or not a RIFF WAVE file. The first sound
    // that loads stays: a later call keeps it, since it may be playing from that memory.
    bool LoadWave(const char* pszPath);
    // The same for the warning sound.
    bool LoadWarningWave(const char* pszPath);
    // Starts the loaded sound, or beeps when none was loaded (or the system refused to play it).
    void Play();
    void PlayWarning();

    bool IsLoaded() const { return !m_ok.empty(); }
    // Tests route the sound to a recorder; null restores the platform's output.
    void SetDevice(ISoundDevice* pDevice);

private:
    // Empty while not loaded.
    static bool LoadInto(std::vector<uint8_t>& wave, const char* pszPath);
    void PlayOrBeep(const std::vector<uint8_t>& wave);
    void StopIfLoaded();

    std::vector<uint8_t> m_ok;
    std::vector<uint8_t> m_warning;
    ISoundDevice* m_pDevice;
};
