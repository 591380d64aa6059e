// The end-of-switch sound: loaded once into memory, played from there, the beep when it could not load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "core/patcher.h"
#include "core/sound.h"
#include "tests/support/core_recorders.h"
#include "tests/support/temp_dir.h"

namespace {
using Bytes = std::vector<unsigned char>;

// Builds a whole 46-byte wave image: PCM, one channel, 8000 samples a second, 8 bits, two samples.
// The size 38 at the start counts what follows it: 4 for WAVE, 24 for the format chunk and 10 for
// the data chunk. The sample value serves only to tell images apart.
Bytes TinyWave(unsigned char nSample) {
    Bytes b = {'R', 'I', 'F', 'F', 38, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
               1,   0,   1,   0,   0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0, 'd', 'a', 't', 'a', 2, 0, 0, 0};
    b.push_back(nSample);
    b.push_back(nSample);
    return b;
}

TEST(SoundTest, FilesThatAreNoWaveAreRefusedAndPlayBeeps) {
    CTempDir dir;
    WriteFileText("text.wav", "not a wave file at all");
    // Eleven bytes, one short of the 12-byte RIFF and WAVE head, so a check of the head must look
    // at the length first.
    WriteFileBytes("short.wav", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V'});
    for (const char* pszPath : {"missing.wav", "text.wav", "short.wav"}) {
        SCOPED_TRACE(pszPath);
        CSoundRecorder device;
        CSound sound;
        sound.SetDevice(&device);
        EXPECT_FALSE(sound.LoadWave(pszPath));
        // Played twice to show that the beep comes with every call, not only the first.
        sound.Play();
        sound.Play();
        EXPECT_EQ(device.m_nBeeps, 2);
        EXPECT_TRUE(device.m_waves.empty());
    }
}

TEST(SoundTest, LoadedWaveIsPlayedFromMemoryEachTime) {
    CTempDir dir;
    WriteFileBytes("Ok.wav", TinyWave(0x11));
    // Declared outside the block so that it outlives the sound and can record what the sound's
    // destructor does.
    CSoundRecorder device;
    {
        CSound sound;
        sound.SetDevice(&device);
        ASSERT_TRUE(sound.LoadWave("Ok.wav"));
        // The file may go away once loaded; the sound stays the first one loaded.
        WriteFileBytes("Ok.wav", TinyWave(0x22));
        // A second load reports success but does not read the changed file: both plays below still
        // give 0x11.
        EXPECT_TRUE(sound.LoadWave("Ok.wav"));
        sound.Play();
        sound.Play();
        EXPECT_EQ(device.m_waves, (std::vector<Bytes>{TinyWave(0x11), TinyWave(0x11)}));
        EXPECT_EQ(device.m_nBeeps, 0);
        EXPECT_EQ(device.m_nStops, 0);
    }
    // Released memory must not still be playing.
    EXPECT_EQ(device.m_nStops, 1);
}

TEST(SoundTest, RefusedPlaybackFallsBackToTheBeep) {
    CTempDir dir;
    WriteFileBytes("Ok.wav", TinyWave(0));
    CSoundRecorder device;
    // The wave loads, but the device refuses to play it; the beep covers this case as well as a
    // failed load.
    device.m_bAccept = false;
    CSound sound;
    sound.SetDevice(&device);
    ASSERT_TRUE(sound.LoadWave("Ok.wav"));
    sound.Play();
    EXPECT_EQ(device.m_nBeeps, 1);
}

TEST(SoundTest, AttachSettingsLoadsOkWaveFromTheProgramFolderOnce) {
    CTempDir dir;
    CSettings settings;
    SafeCopy(settings.m_szAppDir, sizeof(settings.m_szAppDir), dir.Path().c_str());
    {
        CPatcher patcher;
        // False tells that Ok.wav did not load, yet the record is attached all the same.
        EXPECT_FALSE(patcher.AttachSettings(&settings));
        EXPECT_EQ(patcher.m_pSettings, &settings);
    }
    WriteFileBytes("Ok.wav", TinyWave(0));
    // A new patcher, now that the file exists.
    CPatcher patcher;
    EXPECT_TRUE(patcher.AttachSettings(&settings));
    EXPECT_TRUE(patcher.m_sound.IsLoaded());
    CSettings other;
    // The first record attached stays: a later call does not replace it.
    patcher.AttachSettings(&other);
    EXPECT_EQ(patcher.m_pSettings, &settings);
}
}  // namespace
