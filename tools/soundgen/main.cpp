// Synthesises the game's eleven sound clips and writes them as 16-bit mono 44100 Hz WAV files.
//
//   soundgen DIR        writes DIR/buttonClick.wav .. DIR/starLit.wav and prints peak and RMS of each
//
// Everything is computed from fixed note lists and a fixed noise seed, so every run writes the same bytes.
// The two music clips are loops: their length is an exact number of samples and every note that rings
// past the end is folded back onto the start, so the seam is as smooth as any other point of the music.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "NoiseSource.h"

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;

int SamplesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

double MidiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Attack-then-exponential-decay envelope that also closes to exactly zero at `length` seconds, so a
// note never stops on a step.
double Envelope(double t, double attack, double decay, double length, double release = 0.01) {
    if (t < 0.0 || t >= length) return 0.0;
    double level =
        t < attack ? std::sin(0.5 * std::numbers::pi * t / attack) : std::exp(-(t - attack) / decay);
    const double untilEnd = length - t;
    if (untilEnd < release) level *= 0.5 - 0.5 * std::cos(std::numbers::pi * untilEnd / release);
    return level;
}

// Adds `voice(t)` for t in 0..length at `start` seconds. With `wrap`, samples past the end land at the start.
void AddVoice(Samples& out, double start, double length, const std::function<double(double)>& voice,
              bool wrap = false) {
    const int first = SamplesFor(start);
    const int count = SamplesFor(length);
    const int size = static_cast<int>(out.size());
    for (int i = 0; i < count; ++i) {
        int at = first + i;
        if (wrap) {
            at %= size;
        } else if (at >= size) {
            break;
        }
        out[static_cast<std::size_t>(at)] += voice(static_cast<double>(i) / kRate);
    }
}

// ---------------------------------------------------------------- instruments

// Mallet: a sine with a quickly fading bright partial (marimba-like).
std::function<double(double)> Mallet(double hz, double amp, double decay, double length) {
    return [=](double t) {
        const double body = std::sin(kTwoPi * hz * t);
        const double bright = 0.35 * std::sin(kTwoPi * hz * 4.0 * t) * std::exp(-t / 0.03);
        const double second = 0.2 * std::sin(kTwoPi * hz * 2.0 * t) * std::exp(-t / (decay * 0.5));
        return amp * Envelope(t, 0.004, decay, length) * (body + bright + second);
    };
}

// Bell: sine with a few slightly inharmonic partials that fade faster than the fundamental.
std::function<double(double)> Bell(double hz, double amp, double decay, double length) {
    return [=](double t) {
        const double s = std::sin(kTwoPi * hz * t) +
                         0.45 * std::sin(kTwoPi * hz * 2.0 * t) * std::exp(-t / 0.25) +
                         0.22 * std::sin(kTwoPi * hz * 3.01 * t) * std::exp(-t / 0.12) +
                         0.12 * std::sin(kTwoPi * hz * 5.4 * t) * std::exp(-t / 0.05);
        return amp * Envelope(t, 0.003, decay, length, 0.03) * s;
    };
}

// Soft pad: detuned triangle-ish tones with a slow swell and a slow release.
std::function<double(double)> Pad(double hz, double amp, double length) {
    return [=](double t) {
        if (t >= length) return 0.0;
        const double swell = std::min(1.0, t / 0.45);
        const double fade = std::min(1.0, (length - t) / 0.7);
        const double level =
            std::sin(0.5 * std::numbers::pi * swell) * std::sin(0.5 * std::numbers::pi * fade);
        double s = 0.0;
        for (const double detune : {-0.0025, 0.0025}) {
            const double f = hz * (1.0 + detune);
            s += std::sin(kTwoPi * f * t) + 0.18 * std::sin(kTwoPi * 2.0 * f * t) +
                 0.06 * std::sin(kTwoPi * 3.0 * f * t);
        }
        return amp * level * 0.5 * s;
    };
}

// Round bass: a sine with a touch of its octave.
std::function<double(double)> Bass(double hz, double amp, double length) {
    return [=](double t) {
        const double s = std::sin(kTwoPi * hz * t) + 0.25 * std::sin(kTwoPi * 2.0 * hz * t);
        return amp * Envelope(t, 0.008, 0.45, length, 0.04) * s;
    };
}

// Pitch sweep helper: the phase of a tone gliding exponentially from f0 to f1 over `glide` seconds.
double GlidePhase(double t, double f0, double f1, double glide) {
    if (t >= glide) {
        const double k = std::log(f1 / f0) / glide;
        const double atEnd = f0 * (std::exp(k * glide) - 1.0) / k;
        return kTwoPi * (atEnd + f1 * (t - glide));
    }
    const double k = std::log(f1 / f0) / glide;
    return kTwoPi * f0 * (std::exp(k * t) - 1.0) / k;
}

// A short noise burst through a one-pole high-pass, for ticks and hats.
Samples NoiseBurst(NoiseSource& noise, double length, double decay, double highPass) {
    Samples s(static_cast<std::size_t>(SamplesFor(length)));
    const double a = std::exp(-kTwoPi * highPass / kRate);
    double prevIn = 0.0;
    double prevOut = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double in = noise.Next();
        const double out = a * (prevOut + in - prevIn);
        prevIn = in;
        prevOut = out;
        s[i] = out * Envelope(t, 0.0008, decay, length, 0.004);
    }
    return s;
}

void AddSamples(Samples& out, double start, const Samples& part, double gain, bool wrap = false) {
    const Samples* source = &part;
    AddVoice(
        out, start, static_cast<double>(part.size()) / kRate,
        [source, gain](double t) {
            const auto i = static_cast<std::size_t>(std::lround(t * kRate));
            return i < source->size() ? gain * (*source)[i] : 0.0;
        },
        wrap);
}

// ---------------------------------------------------------------- the clips

Samples ButtonClick() {
    Samples out(static_cast<std::size_t>(SamplesFor(0.08)));
    NoiseSource noise(101);
    AddVoice(out, 0.0, 0.08, [](double t) {
        return Envelope(t, 0.0015, 0.014, 0.08) * std::sin(GlidePhase(t, 1250.0, 520.0, 0.03));
    });
    AddSamples(out, 0.0, NoiseBurst(noise, 0.012, 0.003, 1500.0), 0.25);
    return out;
}

Samples ToolClick() {
    Samples out(static_cast<std::size_t>(SamplesFor(0.06)));
    NoiseSource noise(202);
    // a small block of wood: a few inharmonic modes that die within a few milliseconds
    const double modes[][3] = {{780.0, 1.0, 0.016}, {1710.0, 0.55, 0.009}, {2630.0, 0.35, 0.006}};
    for (const auto& mode : modes) {
        const double hz = mode[0], amp = mode[1], decay = mode[2];
        AddVoice(out, 0.0, 0.06, [=](double t) {
            return amp * Envelope(t, 0.0008, decay, 0.06) * std::sin(kTwoPi * hz * t);
        });
    }
    AddSamples(out, 0.0, NoiseBurst(noise, 0.01, 0.002, 2500.0), 0.35);
    return out;
}

Samples TaskCompleted() {
    Samples out(static_cast<std::size_t>(SamplesFor(0.4)));
    AddVoice(out, 0.0, 0.4, Bell(MidiHz(84), 0.8, 0.11, 0.4));     // C6
    AddVoice(out, 0.09, 0.31, Bell(MidiHz(91), 0.9, 0.12, 0.31));  // G6
    return out;
}

Samples Error() {
    Samples out(static_cast<std::size_t>(SamplesFor(0.3)));
    // two soft low "bonk" notes, the second lower; odd harmonics give a gentle buzz
    const double notes[][2] = {{0.0, 220.0}, {0.12, 165.0}};
    for (const auto& note : notes) {
        const double start = note[0], hz = note[1], length = 0.3 - note[0];
        AddVoice(out, start, length, [=](double t) {
            const double f = hz * (1.0 - 0.08 * std::min(1.0, t / 0.1));
            const double phase = kTwoPi * f * t;
            const double s = std::sin(phase) + 0.3 * std::sin(3.0 * phase) + 0.12 * std::sin(5.0 * phase);
            return Envelope(t, 0.006, 0.07, length, 0.03) * s;
        });
    }
    return out;
}

Samples TimeCountdown() {
    Samples out(static_cast<std::size_t>(SamplesFor(0.15)));
    NoiseSource noise(303);
    const double modes[][3] = {{2350.0, 1.0, 0.012}, {3900.0, 0.4, 0.006}, {1180.0, 0.5, 0.03}};
    for (const auto& mode : modes) {
        const double hz = mode[0], amp = mode[1], decay = mode[2];
        AddVoice(out, 0.0, 0.15, [=](double t) {
            return amp * Envelope(t, 0.0008, decay, 0.15, 0.02) * std::sin(kTwoPi * hz * t);
        });
    }
    AddSamples(out, 0.0, NoiseBurst(noise, 0.008, 0.0015, 3000.0), 0.3);
    return out;
}

Samples LevelCleared() {
    Samples out(static_cast<std::size_t>(SamplesFor(1.5)));
    // C major arpeggio up to the octave, then the chord rings out
    const int arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const double start = 0.11 * i;
        AddVoice(out, start, 1.5 - start, Mallet(MidiHz(arpeggio[i]), 0.5, 0.18, 1.5 - start));
    }
    for (const int note : {72, 76, 79, 84, 88}) {
        AddVoice(out, 0.46, 1.04, Bell(MidiHz(note), 0.28, 0.38, 1.04));
    }
    return out;
}

Samples LevelFailed() {
    Samples out(static_cast<std::size_t>(SamplesFor(1.5)));
    // four falling notes, the last one held with a slow wobble
    const double notes[][3] = {{0.0, 67, 0.3}, {0.3, 66, 0.3}, {0.6, 65, 0.3}, {0.9, 64, 0.6}};
    for (const auto& note : notes) {
        const double start = note[0], hz = MidiHz(note[1]), length = note[2];
        const bool last = start > 0.8;
        AddVoice(out, start, length, [=](double t) {
            const double wobble =
                last ? 1.0 + 0.012 * std::sin(kTwoPi * 5.0 * t) * std::min(1.0, t / 0.2) : 1.0;
            const double phase = kTwoPi * hz * wobble * t;
            const double s = std::sin(phase) + 0.35 * std::sin(2.0 * phase) + 0.15 * std::sin(3.0 * phase);
            const double level =
                last ? Envelope(t, 0.02, 0.5, length, 0.25) : Envelope(t, 0.015, 0.25, length, 0.06);
            return level * s;
        });
    }
    return out;
}

Samples StarLit() {
    Samples out(static_cast<std::size_t>(SamplesFor(0.3)));
    // a quick high twinkle: two bright bell notes a fifth apart
    AddVoice(out, 0.0, 0.3, Bell(MidiHz(88), 0.7, 0.07, 0.3));     // E7
    AddVoice(out, 0.05, 0.25, Bell(MidiHz(95), 0.6, 0.08, 0.25));  // B7
    return out;
}

Samples Popup() {
    Samples out(static_cast<std::size_t>(SamplesFor(0.25)));
    NoiseSource noise(404);
    // whoosh: noise through a resonant band-pass whose centre rises, then a small pop on top
    double low = 0.0;
    double band = 0.0;
    const int whooshEnd = SamplesFor(0.2);
    for (int i = 0; i < whooshEnd; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double centre = 350.0 * std::pow(3200.0 / 350.0, t / 0.2);
        const double f = 2.0 * std::sin(std::numbers::pi * centre / kRate);
        const double q = 0.35;
        const double high = noise.Next() - low - q * band;
        band += f * high;
        low += f * band;
        const double swell = std::sin(std::numbers::pi * std::min(1.0, t / 0.2));
        out[static_cast<std::size_t>(i)] += 0.55 * band * swell * swell;
    }
    AddVoice(out, 0.15, 0.1, [](double t) {
        return 0.9 * Envelope(t, 0.002, 0.025, 0.1, 0.02) * std::sin(GlidePhase(t, 620.0, 1150.0, 0.03));
    });
    return out;
}

struct Note {
    double beat;   // start, in beats from the loop start
    int midi;      // pitch
    double beats;  // length
};

Samples GameplayMusic() {
    // 120 beats per minute, eight bars of four beats: exactly 16 s
    constexpr double kBeat = 0.5;
    Samples out(static_cast<std::size_t>(SamplesFor(32 * kBeat)));
    NoiseSource noise(505);
    const int roots[8] = {48, 45, 41, 43, 48, 45, 41, 43};  // C Am F G C Am F G
    const int chords[8][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
                              {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const Note melody[] = {
        {0, 76, 1},    {1, 79, 1},      {2, 84, 1.5},    {3.5, 79, 0.5},                                // C
        {4, 81, 1},    {5, 79, 0.5},    {5.5, 76, 0.5},  {6, 72, 1},     {7, 76, 1},                    // Am
        {8, 77, 1},    {9, 81, 1},      {10, 84, 1},     {11, 81, 0.5},  {11.5, 79, 0.5},               // F
        {12, 79, 1.5}, {13.5, 77, 0.5}, {14, 76, 1},     {15, 74, 1},                                   // G
        {16, 76, 1},   {17, 79, 1},     {18, 84, 1},     {19, 88, 1},                                   // C
        {20, 86, 1},   {21, 84, 0.5},   {21.5, 81, 0.5}, {22, 76, 1},    {23, 81, 1},                   // Am
        {24, 84, 1},   {25, 81, 0.5},   {25.5, 77, 0.5}, {26, 79, 0.5},  {26.5, 81, 0.5}, {27, 84, 1},  // F
        {28, 83, 1},   {29, 86, 1},     {30, 79, 1.5},  // G, back to the top
    };
    for (const Note& note : melody) {
        const double length = note.beats * kBeat + 0.35;
        AddVoice(out, note.beat * kBeat, length, Mallet(MidiHz(note.midi), 0.42, 0.22, length), true);
    }
    const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};  // broken chord on the eighths
    for (int bar = 0; bar < 8; ++bar) {
        const double barStart = bar * 4 * kBeat;
        for (int beat = 0; beat < 4; ++beat) {
            const int note = beat % 2 == 0 ? roots[bar] : roots[bar] + 7;
            AddVoice(out, barStart + beat * kBeat, kBeat * 1.1, Bass(MidiHz(note), 0.5, kBeat * 1.1), true);
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int midi = chords[bar][pattern[eighth]] + (eighth == 4 ? 12 : 0);
            AddVoice(out, barStart + eighth * kBeat / 2, 0.3, Mallet(MidiHz(midi), 0.13, 0.09, 0.3), true);
        }
        for (int eighth = 1; eighth < 8; eighth += 2) {  // light shaker on the off-beats
            AddSamples(out, barStart + eighth * kBeat / 2, NoiseBurst(noise, 0.05, 0.012, 6000.0), 0.16,
                       true);
        }
        for (const int beat : {0, 2}) {  // soft kick on one and three
            AddVoice(
                out, barStart + beat * kBeat, 0.16,
                [](double t) {
                    return 0.45 * Envelope(t, 0.002, 0.05, 0.16, 0.03) *
                           std::sin(GlidePhase(t, 140, 52, 0.06));
                },
                true);
        }
    }
    return out;
}

Samples MenuMusic() {
    // four slow bars of two seconds: a pad under a music-box tune, exactly 8 s
    constexpr double kBar = 2.0;
    Samples out(static_cast<std::size_t>(SamplesFor(4 * kBar)));
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 65}, {55, 59, 62}};  // C Am F G
    const int roots[4] = {48, 45, 41, 43};
    for (int bar = 0; bar < 4; ++bar) {
        for (const int note : chords[bar]) {
            AddVoice(out, bar * kBar, kBar + 0.6, Pad(MidiHz(note), 0.16, kBar + 0.6), true);
        }
        AddVoice(out, bar * kBar, kBar + 0.4, Pad(MidiHz(roots[bar]), 0.22, kBar + 0.4), true);
    }
    const Note tune[] = {
        {0, 76, 2},  {2, 79, 1},  {3, 84, 1},   // C
        {4, 81, 2},  {6, 76, 2},                // Am
        {8, 77, 1},  {9, 81, 1},  {10, 84, 2},  // F
        {12, 83, 2}, {14, 86, 1}, {15, 79, 1}   // G
    };
    constexpr double kQuarter = kBar / 4;
    for (const Note& note : tune) {
        const double length = note.beats * kQuarter + 0.6;
        AddVoice(out, note.beat * kQuarter, length, Bell(MidiHz(note.midi), 0.3, 0.45, length), true);
    }
    return out;
}

// ---------------------------------------------------------------- output

double Peak(const Samples& s) {
    double peak = 0.0;
    for (const double v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

// The loudest 50 ms stretch: how loud a short effect sounds, whatever its length.
double ShortTermRms(const Samples& s) {
    const std::size_t window = static_cast<std::size_t>(SamplesFor(0.05));
    if (s.size() <= window) {
        double sum = 0.0;
        for (const double v : s) sum += v * v;
        return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
    }
    double sum = 0.0;
    for (std::size_t i = 0; i < window; ++i) sum += s[i] * s[i];
    double best = sum;
    for (std::size_t i = window; i < s.size(); ++i) {
        sum += s[i] * s[i] - s[i - window] * s[i - window];
        best = std::max(best, sum);
    }
    return std::sqrt(std::max(0.0, best) / static_cast<double>(window));
}

// Scales to the target peak (dBFS), or lower when the clip would then sound louder than the others, and
// rounds to 16 bits.
std::vector<std::int16_t> ToPcm(const Samples& s, double peakDb, double loudnessDb) {
    const double peak = Peak(s);
    const double loudness = ShortTermRms(s);
    double gain = peak > 0.0 ? std::pow(10.0, peakDb / 20.0) / peak : 0.0;
    if (loudness > 0.0) gain = std::min(gain, std::pow(10.0, loudnessDb / 20.0) / loudness);
    std::vector<std::int16_t> pcm(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double v = std::clamp(s[i] * gain * 32767.0, -32767.0, 32767.0);
        pcm[i] = static_cast<std::int16_t>(std::lround(v));
    }
    return pcm;
}

void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

bool WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& pcm) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);         // fmt chunk size
    PutLe(out, 1, 2);          // PCM
    PutLe(out, 1, 2);          // mono
    PutLe(out, kRate, 4);      // sample rate
    PutLe(out, kRate * 2, 4);  // byte rate
    PutLe(out, 2, 2);          // block align
    PutLe(out, 16, 2);         // bits per sample
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (const std::int16_t v : pcm) PutLe(out, static_cast<std::uint16_t>(v), 2);
    return static_cast<bool>(out);
}

double Db(double linear) {
    return linear > 0.0 ? 20.0 * std::log10(linear) : -200.0;
}

struct ClipRecipe {
    const char* name;
    Samples (*make)();
    double peakDb;      // ceiling for the loudest sample
    double loudnessDb;  // ceiling for the loudest 50 ms
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen OUTPUT_DIR\n";
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::cerr << "soundgen: cannot create " << dir.string() << ": " << error.message() << "\n";
        return 1;
    }
    // effects peak at -3 dBFS unless a dense tone would then stand out; music sits lower
    const ClipRecipe recipes[] = {
        {"buttonClick", ButtonClick, -3.0, -11.0},
        {"menuMusic", MenuMusic, -6.0, -14.0},
        {"gameplayMusic", GameplayMusic, -6.0, -14.0},
        {"toolClick", ToolClick, -3.0, -11.0},
        {"taskCompleted", TaskCompleted, -3.0, -11.0},
        {"error", Error, -3.0, -11.0},
        {"timeCountdown", TimeCountdown, -3.0, -11.0},
        {"levelCleared", LevelCleared, -3.0, -11.0},
        {"levelFailed", LevelFailed, -3.0, -11.0},
        {"popup", Popup, -3.0, -11.0},
        {"starLit", StarLit, -3.0, -11.0},
    };
    for (const ClipRecipe& recipe : recipes) {
        const std::vector<std::int16_t> pcm = ToPcm(recipe.make(), recipe.peakDb, recipe.loudnessDb);
        const std::filesystem::path file = dir / (std::string(recipe.name) + ".wav");
        if (!WriteWav(file, pcm)) {
            std::cerr << "soundgen: cannot write " << file.string() << "\n";
            return 1;
        }
        double peak = 0.0;
        double sum = 0.0;
        for (const std::int16_t v : pcm) {
            peak = std::max(peak, std::abs(v / 32768.0));
            sum += (v / 32768.0) * (v / 32768.0);
        }
        const double rms = pcm.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(pcm.size()));
        std::cout << recipe.name << ": " << pcm.size() << " samples, "
                  << static_cast<double>(pcm.size()) / kRate << " s, peak " << Db(peak) << " dBFS, RMS "
                  << Db(rms) << " dBFS\n";
    }
    return 0;
}
