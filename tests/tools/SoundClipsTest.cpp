/*
 * Checks the game's WAV clips as they lie on disk. ReadPcm16Mono walks a file's chunks by hand,
 * and SetUp keeps the samples and the rate, so each test body starts with at least one sample. The
 * tests measure length, loudness and the two ends, and compare the reading with SDL's own. They
 * run once for each row of kClips, which holds the limits and says whether the clip loops.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// 16-bit samples run from -32768 to 32767, so dividing by this gives -1 up to just under 1.
constexpr double kFullScale = 32768.0;

struct ClipCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
    bool loop;  // music loops; effects start and end in silence
};

const ClipCase kClips[] = {
    {"buttonClick", 0.04, 0.15, false},  {"menuMusic", 6.0, 12.0, true},
    {"gameplayMusic", 12.0, 20.0, true}, {"toolClick", 0.03, 0.12, false},
    {"taskCompleted", 0.2, 0.8, false},  {"error", 0.15, 0.6, false},
    {"timeCountdown", 0.08, 0.3, false}, {"levelCleared", 1.0, 2.5, false},
    {"levelFailed", 1.0, 2.5, false},    {"popup", 0.12, 0.5, false},
    {"starLit", 0.1, 0.5, false},
};

// GoogleTest finds this by the argument's type and then shows the clip's name in a failure instead
// of the bytes of the struct.
void PrintTo(const ClipCase& clip, std::ostream* out) {
    *out << clip.name;
}

fs::path ClipPath(const std::string& name) {
    return fs::path(TR_SOURCE_DIR) / "assets" / "audio" / (name + ".wav");
}

// Reads a little-endian number from its highest byte down: 44 AC 00 00 gives 0xAC44, which is
// 44100. The cast keeps bytes above 7F from turning negative. The caller makes sure that the bytes
// exist, and count is at most 4.
std::uint32_t Le(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The samples of a 16-bit mono PCM WAV, found by walking its chunks; on anything else `error` says why.
std::vector<std::int16_t> ReadPcm16Mono(const fs::path& file, int& rate, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return {};
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF/WAVE file";
        return {};
    }
    // The RIFF size leaves out the first 8 bytes, the tag and the size itself: a file of 1044
    // bytes holds 1036 here. A file cut short is caught by this.
    if (Le(bytes, 4, 4) + 8 != bytes.size()) {
        error = "RIFF size does not match the file size";
        return {};
    }
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The size comes from the file, so it is tested before anything in the chunk is read.
        if (body + size > bytes.size()) {
            error = "chunk " + id + " runs past the end of the file";
            return {};
        }
        if (id == "fmt ") {
            // The last field used, the bits per sample, takes bytes 14 and 15.
            if (size < 16) {
                error = "fmt chunk too short";
                return {};
            }
            const std::uint32_t format = Le(bytes, body, 2);
            const std::uint32_t channels = Le(bytes, body + 2, 2);
            rate = static_cast<int>(Le(bytes, body + 4, 4));
            const std::uint32_t bits = Le(bytes, body + 14, 2);
            if (format != 1 || channels != 1 || bits != 16) {
                error = "expected 16-bit mono PCM, got format " + std::to_string(format) + ", " +
                        std::to_string(channels) + " channels, " + std::to_string(bits) + " bits";
                return {};
            }
            haveFormat = true;
        } else if (id == "data") {
            // The samples can only be read as 16-bit mono once the format is known to be that.
            if (!haveFormat) {
                error = "data chunk before the fmt chunk";
                return {};
            }
            if (size % 2 != 0 || size == 0) {
                error = "data chunk of " + std::to_string(size) + " bytes";
                return {};
            }
            std::vector<std::int16_t> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                // The cast brings back the sign: FF FF is read as 65535 and becomes -1.
                samples[i] = static_cast<std::int16_t>(Le(bytes, body + 2 * i, 2));
            }
            return samples;
        }
        // A chunk of 5 bytes moves on by 8 + 5 + 1 = 14.
        at = body + size + (size % 2);  // chunks are padded to an even length
    }
    error = "no data chunk";
    return {};
}

class SoundClipsTest : public ::testing::TestWithParam<ClipCase> {
protected:
    void SetUp() override {
        std::string error;
        m_samples = ReadPcm16Mono(ClipPath(GetParam().name), m_rate, error);
        // Every failure of the reader returns no samples, so this one test catches them all, and
        // the bodies may divide by the count and use the first sample.
        ASSERT_FALSE(m_samples.empty()) << GetParam().name << ": " << error;
    }

    double Sample(std::size_t i) const { return m_samples[i] / kFullScale; }

    std::vector<std::int16_t> m_samples;
    int m_rate = 0;
};

TEST_P(SoundClipsTest, IsA44100HzClipOfItsLength) {
    EXPECT_EQ(m_rate, 44100);
    const double seconds = static_cast<double>(m_samples.size()) / 44100.0;
    EXPECT_GE(seconds, GetParam().minSeconds);
    EXPECT_LE(seconds, GetParam().maxSeconds);
}

TEST_P(SoundClipsTest, SdlReadsTheSameFormat) {
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(ClipPath(GetParam().name).string().c_str(), &wavFormat, &buffer, &length), nullptr)
        << SDL_GetError();
    EXPECT_EQ(wavFormat.freq, 44100);
    EXPECT_EQ(wavFormat.channels, 1);
    EXPECT_EQ(wavFormat.format, AUDIO_S16LSB);
    // SDL gives the length in bytes, two for each sample.
    EXPECT_EQ(length, m_samples.size() * 2);
    SDL_FreeWAV(buffer);
}

TEST_P(SoundClipsTest, PeaksBelowFullScaleAndIsClearlyAudible) {
    double peak = 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        peak = std::max(peak, std::abs(Sample(i)));
        sum += Sample(i) * Sample(i);
    }
    const double rms = std::sqrt(sum / static_cast<double>(m_samples.size()));
    // Decibels become amplitude as 10^(dB/20): -1 dB is about 0.891, -12 dB about 0.251 and -40 dB
    // is 0.01.
    EXPECT_LT(peak, std::pow(10.0, -1.0 / 20.0)) << "peak must leave at least 1 dB of headroom";
    EXPECT_GT(peak, std::pow(10.0, -12.0 / 20.0)) << "peak below -12 dBFS";
    EXPECT_GT(rms, std::pow(10.0, -40.0 / 20.0)) << "RMS below -40 dBFS";
}

TEST_P(SoundClipsTest, HasNoClickAtItsEnds) {
    const std::size_t n = m_samples.size();
    if (!GetParam().loop) {
        // an effect fades in from and out to silence
        EXPECT_LE(std::abs(Sample(0)), 0.01);
        EXPECT_LE(std::abs(Sample(n - 1)), 0.01);
        return;
    }
    // a loop: going from the last sample back to the first is no bigger a step than the music takes anyway,
    // and carries on the slope it was on
    std::vector<double> steps;
    for (std::size_t i = 1; i < n; ++i) steps.push_back(std::abs(Sample(i) - Sample(i - 1)));
    // Puts the 99th percentile in its place without sorting the rest: of 1000 steps it is the one
    // at index 990. One stray jump in the music therefore does not loosen the limit for the seam.
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
    const double typicalLargeStep = steps[steps.size() * 99 / 100];
    const double seam = std::abs(Sample(0) - Sample(n - 1));
    EXPECT_LE(seam, 0.02);
    EXPECT_LE(seam, typicalLargeStep);
    // Carries the last two samples on in a straight line: 0.10 and 0.12 predict 0.14, so the first
    // sample must lie between 0.13 and 0.15.
    const double predicted = 2.0 * Sample(n - 1) - Sample(n - 2);
    EXPECT_LE(std::abs(Sample(0) - predicted), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Clips, SoundClipsTest, ::testing::ValuesIn(kClips),
                         [](const ::testing::TestParamInfo<ClipCase>& info) {
                             // Becomes part of the test's name, so clip names must differ and hold
                             // only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
