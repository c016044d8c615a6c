/*
 * Synthesises sound as plain vectors of samples. Tones are sums of decaying sines and noise is
 * filtered random numbers; scores turn into many such tones. Mix is the meeting point: scores,
 * repeats and echoes all become layers that it adds up. Nothing here limits the level, so sums may
 * go far beyond 1 and are scaled when encoded.
 */
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <ranges>
#include <sstream>
#include <string_view>

namespace Sounds {

const Instrument Bass{{{1, 1, 2.5}, {2, 0.6, 4}, {3, 0.35, 6}, {4, 0.15, 9}}, 0.006, 0.05};
const Instrument Bell{{{1, 1, 5}, {2, 0.3, 8}, {3.01, 0.15, 12}, {4.2, 0.08, 20}}, 0.002, 0.35};
// The partial at 1.004 beats slowly against the fundamental, about 1.8 times a second at 440 Hz,
// which keeps a held note from sounding static.
const Instrument Brass{
    {{1, 1, 1}, {1.004, 0.3, 1}, {2, 0.8, 1.2}, {3, 0.6, 1.6}, {4, 0.35, 2}, {5, 0.2, 3}, {6, 0.1, 4}}, 0.025, 0.09};
const Instrument Drum{{{1, 1, 18}, {1.6, 0.25, 35}}, 0.002, 0.05};
const Instrument Flute{{{1, 1, 0.7}, {2, 0.2, 1}, {3, 0.08, 2}}, 0.035, 0.1};
const Instrument Guitar{{{1, 1, 6}, {2, 0.55, 9}, {3, 0.35, 13}, {4, 0.15, 18}, {5, 0.1, 24}}, 0.003, 0.06};
const Instrument Marimba{{{1, 1, 7}, {4, 0.3, 28}, {9.2, 0.06, 60}}, 0.002, 0.15};
const Instrument Metal{{{1, 1, 28}, {1.47, 0.8, 34}, {2.09, 0.6, 42}, {3.37, 0.4, 60}}, 0.001, 0.05};
const Instrument Piano{{{1, 1, 3}, {2, 0.4, 4}, {3, 0.15, 7}, {7, 0.04, 25}}, 0.004, 0.1};
const Instrument Wood{{{1, 1, 42}, {2.3, 0.7, 65}, {3.9, 0.4, 100}}, 0.001, 0.03};

namespace {

// Partials at or above this, 9922.5 Hz, are left out. Past half the sample rate, 11025 Hz, they
// would fold back as false lower tones.
constexpr double HighestHertz = 0.45 * SampleRate;

// Moves by equal ratios in equal times, so a glide sounds even: from 100 to 400 Hz the midpoint is
// 200, not 250. Both ends must be above zero. Progress past 1 holds the final frequency, which
// Glide relies on during the release.
double Sweep(double from, double to, double progress)
{
    return from * std::pow(to / from, std::min(progress, 1.0));
}

double Hertz(std::string_view note)
{
    // A letter's index is its distance in semitones from C, with dots for the black keys. "Eb4"
    // gives 4 - 1 = 3, six semitones below A4, so about 311 Hz. The octave is a single final
    // digit.
    constexpr std::string_view scale = "C.D.EF.G.A.B";
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const int semitone = static_cast<int>(scale.find(note.front())) + accidental;
    const int octave = note.back() - '0';
    return 440 * std::exp2(octave - 4 + (semitone - 9) / 12.0);
}

/// White noise through a state-variable band-pass filter, shaped by a function of its progress from 0 to 1.
Wave Noise(double fromHertz, double toHertz, double seconds, double (*envelope)(double))
{
    std::minstd_rand random; // Never seeded, so that every run writes the same files.
    Wave wave(Samples(seconds));
    double low = 0;
    double band = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        const double progress = Seconds(i) / seconds;
        // The tangent corrects the filter's tuning for the sample rate; it needs frequencies below
        // half that rate.
        const double tuning = std::tan(Tau / 2 * Sweep(fromHertz, toHertz, progress) / SampleRate);
        const double white = 2.0 * random() / random.max() - 1;
        // The result must be computed from the old band and low before either is updated, since
        // they carry the filter's state from sample to sample.
        const double passed = (band + tuning * (white - low)) / (1 + tuning * (tuning + 1));
        band = 2 * passed - band;
        low += 2 * tuning * passed;
        wave[i] = 3 * passed * envelope(progress);
    }
    return wave;
}

} // namespace

size_t Samples(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

double Seconds(size_t samples)
{
    return static_cast<double>(samples) / SampleRate;
}

Wave Glide(const Instrument& instrument, double fromHertz, double toHertz, double seconds)
{
    Wave wave(Samples(seconds + instrument.release));
    double phase = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        const double time = Seconds(i);
        const double hertz = Sweep(fromHertz, toHertz, time / seconds);
        // Adding up the phase keeps the wave continuous while the frequency moves. It is not
        // wrapped at a full turn, because partials with fractional ratios would then jump.
        phase += Tau * hertz / SampleRate;
        for (const auto& [ratio, gain, decay] : instrument.partials) {
            if (hertz * ratio < HighestHertz)
                wave[i] += gain * std::exp(-decay * time) * std::sin(phase * ratio);
        }
        // The smallest of three ramps wins: the attack rising from 0, full level, and the release
        // falling from 1 at `seconds` to 0 at the end of the wave.
        wave[i] *= std::min({time / instrument.attack, 1.0, 1 - (time - seconds) / instrument.release});
    }
    return wave;
}

Wave Note(const Instrument& instrument, double hertz, double seconds)
{
    return Glide(instrument, hertz, hertz, seconds);
}

Wave Play(const Instrument& instrument, double stepSeconds, const std::string& score)
{
    constexpr double gapSteps = 0.2;
    std::vector<std::string> steps;
    std::istringstream words(score);
    for (std::string word; words >> word;) {
        if (word != "|")
            steps.push_back(word);
    }

    std::vector<Layer> notes;
    for (size_t step = 0; step < steps.size(); ++step) {
        // Holds were already counted into the note before them, so here they are skipped; a hold
        // after a rest stays silent.
        if (steps[step] == "." || steps[step] == "-")
            continue;
        size_t length = 1;
        while (step + length < steps.size() && steps[step + length] == "-")
            ++length;
        for (const auto name : std::views::split(steps[step], '+')) {
            const double hertz = Hertz({name.begin(), name.end()});
            // Notes stop 0.2 of a step early so that repeated ones stay distinct. With 0.055 s
            // steps, "D7 - -" sounds for 2.8 * 0.055 = 0.154 s before its release.
            notes.push_back({Note(instrument, hertz, (length - gapSteps) * stepSeconds), 1, step * stepSeconds});
        }
    }
    return Mix(notes);
}

Wave Hiss(double fromHertz, double toHertz, double seconds)
{
    return Noise(fromHertz, toHertz, seconds,
                 [](double progress) { return std::min(progress * 50, std::pow(1 - progress, 3)); });
}

Wave Whoosh(double fromHertz, double toHertz, double seconds)
{
    return Noise(fromHertz, toHertz, seconds,
                 [](double progress) { return std::pow(std::sin(Tau / 2 * progress), 2); });
}

Wave Mix(const std::vector<Layer>& layers)
{
    Wave mix;
    for (const auto& [wave, gain, start] : layers) {
        const size_t offset = Samples(start);
        // The mix grows to the furthest layer end and new samples start at zero. A start must not
        // be negative, as it becomes an unsigned offset.
        mix.resize(std::max(mix.size(), offset + wave.size()));
        for (size_t i = 0; i < wave.size(); ++i)
            mix[offset + i] += gain * wave[i];
    }
    return mix;
}

Wave Repeat(const Wave& wave, int times, double intervalSeconds)
{
    std::vector<Layer> copies;
    for (int i = 0; i < times; ++i)
        copies.push_back({wave, 1, i * intervalSeconds});
    return Mix(copies);
}

Wave Echo(const Wave& wave, double delaySeconds)
{
    return Mix({{wave}, {wave, 0.22, delaySeconds}, {wave, 0.07, 2 * delaySeconds}});
}

Wave Loop(const Wave& wave, double seconds)
{
    Wave loop(Samples(seconds));
    for (size_t i = 0; i < wave.size(); ++i)
        loop[i % loop.size()] += wave[i];
    return loop;
}

} // namespace Sounds
