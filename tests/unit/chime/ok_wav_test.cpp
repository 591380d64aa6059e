// Checks "Ok.wav" and "Warning.wav" as the build wrote them: plain PCM wave files that every player (DirectMusic
// included) reads, short, not silent, not clipped, without a click at either end or where the second tone sets
// in; Ok's two tones rise, Warning's fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::vector<unsigned char> ReadWholeFile(const char* pszPath) {
    std::vector<unsigned char> bytes;
    FILE* pFile = std::fopen(pszPath, "rb");
    if (!pFile) return bytes;
    unsigned char buffer[4096];
    size_t nRead;
    while ((nRead = std::fread(buffer, 1, sizeof(buffer), pFile)) > 0) bytes.insert(bytes.end(), buffer, buffer + nRead);
    std::fclose(pFile);
    return bytes;
}

uint32_t Le32(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

unsigned Le16(const std::vector<unsigned char>& b, size_t at) { return b[at] | b[at + 1] << 8; }

bool TagAt(const std::vector<unsigned char>& b, size_t at, const char* pszTag) {
    return b.size() >= at + 4 && std::equal(pszTag, pszTag + 4, b.begin() + static_cast<long>(at));
}

struct CSoundFile {
    const char* pszPath;
    double firstTone;  // Hz
    double secondTone;
};

class OkWav : public ::testing::TestWithParam<CSoundFile> {
protected:
    void SetUp() override {
        m_bytes = ReadWholeFile(GetParam().pszPath);
        ASSERT_GE(m_bytes.size(), 44u) << "cannot read " << GetParam().pszPath;
        for (size_t at = 44; at + 1 < m_bytes.size(); at += 2)
            m_samples.push_back(static_cast<int16_t>(Le16(m_bytes, at)) / 32768.0);
    }

    double PeakBetween(size_t nFirst, size_t nEnd) const {
        double peak = 0;
        for (size_t i = nFirst; i < nEnd && i < m_samples.size(); ++i) peak = std::max(peak, std::fabs(m_samples[i]));
        return peak;
    }

    // Strength of one frequency in a stretch of samples (a single DFT bin), as a fraction of full scale.
    double LevelOf(double frequency, size_t nFirst, size_t nCount) const {
        double re = 0, im = 0;
        for (size_t i = 0; i < nCount; ++i) {
            const double phase = 2 * 3.14159265358979323846 * frequency * static_cast<double>(i) / 22050.0;
            re += m_samples[nFirst + i] * std::cos(phase);
            im += m_samples[nFirst + i] * std::sin(phase);
        }
        return 2 * std::sqrt(re * re + im * im) / static_cast<double>(nCount);
    }

    std::vector<unsigned char> m_bytes;
    std::vector<double> m_samples;
};

TEST_P(OkWav, IsOnePlainPcmChunkOfSixteenBitMonoAt22050Hz) {
    EXPECT_TRUE(TagAt(m_bytes, 0, "RIFF"));
    EXPECT_EQ(Le32(m_bytes, 4), m_bytes.size() - 8);
    EXPECT_TRUE(TagAt(m_bytes, 8, "WAVE"));
    EXPECT_TRUE(TagAt(m_bytes, 12, "fmt "));
    EXPECT_EQ(Le32(m_bytes, 16), 16u);
    EXPECT_EQ(Le16(m_bytes, 20), 1u) << "PCM";
    EXPECT_EQ(Le16(m_bytes, 22), 1u) << "channels";
    EXPECT_EQ(Le32(m_bytes, 24), 22050u) << "sample rate";
    EXPECT_EQ(Le32(m_bytes, 28), 44100u) << "bytes per second";
    EXPECT_EQ(Le16(m_bytes, 32), 2u) << "block align";
    EXPECT_EQ(Le16(m_bytes, 34), 16u) << "bits per sample";
    EXPECT_TRUE(TagAt(m_bytes, 36, "data"));
    EXPECT_EQ(Le32(m_bytes, 40), m_bytes.size() - 44);
    EXPECT_EQ(m_bytes.size() % 2, 0u);
}

TEST_P(OkWav, LastsBetweenAThirdAndTwoThirdsOfASecond) {
    const double seconds = static_cast<double>(m_samples.size()) / 22050.0;
    EXPECT_GE(seconds, 0.3);
    EXPECT_LE(seconds, 0.6);
}

TEST_P(OkWav, IsClearlyAudibleButNeverClipped) {
    const double peak = PeakBetween(0, m_samples.size());
    EXPECT_GT(peak, 0.25);
    EXPECT_LT(peak, 0.95);
}

TEST_P(OkWav, StartsAndEndsInSilenceSoNeitherEndClicks) {
    ASSERT_GT(m_samples.size(), 2205u);
    EXPECT_LT(std::fabs(m_samples.front()), 0.002);
    EXPECT_LT(std::fabs(m_samples.back()), 0.002);
    // The rise and the fade take several milliseconds: the first and the last millisecond stay quiet.
    EXPECT_LT(PeakBetween(0, 22), 0.05);
    EXPECT_LT(PeakBetween(m_samples.size() - 22, m_samples.size()), 0.05);
}

TEST_P(OkWav, NoSampleJumpsLikeAClick) {
    // The highest tone's overtones move a sample by well under half of full scale; a cut would jump further.
    double largestStep = 0;
    for (size_t i = 1; i < m_samples.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(m_samples[i] - m_samples[i - 1]));
    EXPECT_LT(largestStep, 0.4);
}

TEST_P(OkWav, PlaysTwoTonesOneAfterTheOther) {
    // 0.02 to 0.11 s: the first tone alone; 0.2 to 0.29 s: the second one rings over the first's fading tail.
    const size_t nStretch = 1984;  // 0.09 s
    const double first = GetParam().firstTone, second = GetParam().secondTone;
    const double firstEarly = LevelOf(first, 441, nStretch), secondEarly = LevelOf(second, 441, nStretch);
    const double firstLate = LevelOf(first, 4410, nStretch), secondLate = LevelOf(second, 4410, nStretch);
    EXPECT_GT(firstEarly, 4 * secondEarly);
    EXPECT_GT(secondLate, 2 * firstLate);
}

// G5 then C6: rising, "done". A5 then D5: falling, "look at the log".
INSTANTIATE_TEST_SUITE_P(BothSounds, OkWav,
                         ::testing::Values(CSoundFile{KICKORA_OK_WAV, 783.99, 1046.5},
                                           CSoundFile{KICKORA_WARNING_WAV, 880.0, 587.33}));

}  // namespace
