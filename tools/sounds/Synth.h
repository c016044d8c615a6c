#pragma once

#include <numbers>
#include <string>
#include <vector>

namespace Sounds {

constexpr int SampleRate = 22050;
constexpr double Tau = 2 * std::numbers::pi;

using Wave = std::vector<double>;

/// One sine of an instrument: a multiple of the note's frequency that dies away at its own rate per second.
struct Partial {
    double ratio;
    double gain;
    double decay;
};

/// A timbre, with the seconds that a note takes to swell and to fade once it is let go.
struct Instrument {
    std::vector<Partial> partials;
    double attack = 0.003;
    double release = 0.08;
};

/// A wave placed in a mix, `start` seconds in.
struct Layer {
    Wave wave;
    double gain = 1;
    double start = 0;
};

extern const Instrument Bass, Bell, Brass, Drum, Flute, Guitar, Marimba, Metal, Piano, Wood;

size_t Samples(double seconds);
double Seconds(size_t samples);

/// One note that glides between two frequencies.
Wave Glide(const Instrument& instrument, double fromHertz, double toHertz, double seconds);
Wave Note(const Instrument& instrument, double hertz, double seconds);

/// Plays a score of equal steps: "C4" and "F#4" are notes, "C4+E4" is a chord, "-" holds, "." rests, "|" is ignored.
Wave Play(const Instrument& instrument, double stepSeconds, const std::string& score);

/// Noise in a sweeping band that starts at once and dies away.
Wave Hiss(double fromHertz, double toHertz, double seconds);
/// Noise in a sweeping band that swells and fades.
Wave Whoosh(double fromHertz, double toHertz, double seconds);

Wave Mix(const std::vector<Layer>& layers);
Wave Repeat(const Wave& wave, int times, double intervalSeconds);
Wave Echo(const Wave& wave, double delaySeconds);
/// Folds what rings past the given length back onto the start, so that the wave repeats without a seam.
Wave Loop(const Wave& wave, double seconds);

} // namespace Sounds
