// Writes "Ok.wav", the short chime Kickora plays when a switch has put the patches in place: two bell-like
// tones a fourth apart (G5, then C6), 16-bit PCM mono at 22050 Hz, about half a second long. With "warning" it
// writes "Warning.wav", played after a switch that had an error: two falling tones (A5, then D5) with a reedier
// sound, so that a player tells them apart without looking.
// Usage: chime_wav <output file> [warning]. Built and run by the build, so the sounds are ours and need no
// binary in the repository.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const int kSampleRate = 22050;
const double kAttack = 0.008;     // a raised-cosine rise this long keeps the start free of a click
const double kRelease = 0.06;     // the last part fades to silence so the end does not click either
const double kPi = 3.14159265358979323846;

struct Tone {
    double start;       // seconds
    double frequency;   // Hz
    double amplitude;   // of the fundamental, as a fraction of full scale
    double decay;       // time constant of the exponential fade, seconds
};

struct Sound {
    double length;  // seconds
    Tone tones[2];
    double second;  // weight of the second harmonic
    double third;   // weight of the third
};

// The second tone is higher and a little softer, so the pair reads as "done" rather than as an alarm.
const Sound kOk = {0.5, {{0.0, 783.99, 0.42, 0.16}, {0.13, 1046.50, 0.36, 0.20}}, 0.30, 0.12};
// Falling, and with a stronger third harmonic: "look at the log".
const Sound kWarning = {0.55, {{0.0, 880.00, 0.38, 0.14}, {0.16, 587.33, 0.40, 0.22}}, 0.10, 0.28};

// A tone: the fundamental with two quieter overtones that fade faster.
double ToneAt(const Sound& sound, const Tone& tone, double t) {
    double local = t - tone.start;
    if (local < 0.0)
        return 0.0;
    double rise = local < kAttack ? 0.5 - 0.5 * std::cos(kPi * local / kAttack) : 1.0;
    double w = 2.0 * kPi * tone.frequency * local;
    double body = std::sin(w) * std::exp(-local / tone.decay) +
                  sound.second * std::sin(2.0 * w) * std::exp(-local / (tone.decay * 0.5)) +
                  sound.third * std::sin(3.0 * w) * std::exp(-local / (tone.decay * 0.33));
    return tone.amplitude * rise * body;
}

std::vector<int16_t> MakeSamples(const Sound& sound) {
    int count = static_cast<int>(sound.length * kSampleRate);
    std::vector<int16_t> samples(count);
    for (int i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double value = 0.0;
        for (const Tone& tone : sound.tones) value += ToneAt(sound, tone, t);
        double left = sound.length - t;
        if (left < kRelease)
            value *= 0.5 - 0.5 * std::cos(kPi * left / kRelease);
        if (value > 1.0)
            value = 1.0;
        if (value < -1.0)
            value = -1.0;
        samples[i] = static_cast<int16_t>(std::lround(value * 32767.0));
    }
    return samples;
}

void PutLe16(std::vector<unsigned char>& out, unsigned value)
{
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void PutLe32(std::vector<unsigned char>& out, uint32_t value)
{
    PutLe16(out, value & 0xFFFF);
    PutLe16(out, value >> 16);
}

void PutTag(std::vector<unsigned char>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

// The plain 44-byte RIFF layout every wave reader understands.
std::vector<unsigned char> MakeWaveFile(const std::vector<int16_t>& samples)
{
    const unsigned kChannels = 1;
    const unsigned kBits = 16;
    const unsigned kBlockAlign = kChannels * kBits / 8;
    uint32_t dataSize = static_cast<uint32_t>(samples.size() * kBlockAlign);
    std::vector<unsigned char> out;
    PutTag(out, "RIFF");
    PutLe32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe32(out, 16);
    PutLe16(out, 1);  // PCM
    PutLe16(out, kChannels);
    PutLe32(out, kSampleRate);
    PutLe32(out, kSampleRate * kBlockAlign);
    PutLe16(out, kBlockAlign);
    PutLe16(out, kBits);
    PutTag(out, "data");
    PutLe32(out, dataSize);
    for (int16_t sample : samples)
        PutLe16(out, static_cast<uint16_t>(sample));
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    bool warning = argc == 3 && std::strcmp(argv[2], "warning") == 0;
    if (argc != 2 && !warning) {
        std::fprintf(stderr, "usage: chime_wav <output file> [warning]\n");
        return 2;
    }
    std::vector<unsigned char> wave = MakeWaveFile(MakeSamples(warning ? kWarning : kOk));
    FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "chime_wav: cannot create %s\n", argv[1]);
        return 1;
    }
    bool written = std::fwrite(wave.data(), 1, wave.size(), file) == wave.size();
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "chime_wav: cannot write %s\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
