/*
 * Imitates speech without recordings. A syllable is a stack of harmonics over a gliding pitch,
 * each weighted by how close it lies to three resonances that move from one vowel to another.
 * Syllables are strung into phrases with short pauses and an echo, and the auctioneer's patter is
 * generated from a list of pitches plus a closing call.
 */
#include "tools/sounds/Recipe.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Sounds {
namespace {

/// The three resonances, in hertz, that tell one vowel from another.
using Vowel = std::array<double, 3>;
constexpr Vowel Ah{780, 1250, 2600};
constexpr Vowel Eh{560, 1850, 2600};
constexpr Vowel Ee{320, 2250, 3000};
constexpr Vowel Oh{500, 880, 2500};
constexpr Vowel Oo{330, 760, 2400};

/// A mouth moving between two vowels while its pitch, in semitones above the speaker's own, glides.
struct Syllable {
    Vowel from;
    Vowel to;
    double fromPitch;
    double toPitch;
    double seconds;
};

// Pitches in syllables count semitones from these, so 12 doubles the frequency: 350 Hz for the
// auctioneer.
constexpr double AuctioneerHertz = 175;
constexpr double BidderHertz = 250;

double Resonance(const Syllable& syllable, double progress, double hertz)
{
    constexpr double width = 110;
    // The mouth reaches the second vowel at 1 / 1.6 = 62.5% of the syllable and stays there for
    // the rest.
    const double opening = std::min(progress * 1.6, 1.0);
    double gain = 0;
    for (size_t i = 0; i < syllable.from.size(); ++i) {
        const double distance = (hertz - std::lerp(syllable.from[i], syllable.to[i], opening)) / width;
        // Each resonance is a peak that drops to half its strength 110 Hz off centre. The divisor
        // weakens the higher ones: weights 1, 0.56 and 0.24.
        gain += 1 / (1 + distance * distance) / (1 + i * i * 0.8);
    }
    return gain;
}

Wave Utter(double voiceHertz, const Syllable& syllable)
{
    constexpr double brightestHertz = 4000;
    Wave wave(Samples(syllable.seconds));
    double phase = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        const double time = Seconds(i);
        const double progress = time / syllable.seconds;
        const double vibrato = 0.25 * std::sin(Tau * 6 * time);
        // The vibrato sways the pitch by a quarter of a semitone either way, six times a second.
        const double pitch = std::lerp(syllable.fromPitch, syllable.toPitch, progress) + vibrato;
        const double hertz = voiceHertz * std::exp2(pitch / 12);
        phase += Tau * hertz / SampleRate;
        // The number of harmonics follows the current pitch: at 250 Hz the 15th, 3750 Hz, is the
        // last one below the limit. The voice's frequency must be above zero or this loop would
        // not end.
        for (int harmonic = 1; harmonic * hertz < brightestHertz; ++harmonic)
            wave[i] += Resonance(syllable, progress, harmonic * hertz) * std::sin(harmonic * phase);
        // Fades in over 15 ms and out over the last third of the syllable, so that neither end
        // clicks.
        wave[i] *= std::min({time / 0.015, 1.0, (1 - progress) * 3});
    }
    return wave;
}

Wave Say(double voiceHertz, const std::vector<Syllable>& syllables)
{
    constexpr double pause = 0.015;
    std::vector<Layer> layers;
    double start = 0;
    for (const auto& syllable : syllables) {
        layers.push_back({Utter(voiceHertz, syllable), 1, start});
        start += syllable.seconds + pause;
    }
    // The echo is added to the whole phrase, so its repeats also fill the short pauses.
    return Echo(Mix(layers), 0.045);
}

/// The auctioneer's rattle of quick syllables on the given pitches, ending on a drawn-out call.
Wave Patter(const std::vector<double>& pitches, const Syllable& call)
{
    constexpr std::array vowels{Ah, Ee, Eh, Ah, Oh};
    std::vector<Syllable> syllables;
    // The count of syllables so far picks the vowel, which cycles after five. Each one falls a
    // semitone onto its pitch in 0.08 s. Nine pitches put the call at 9 * 0.095 = 0.855 s.
    for (const double pitch : pitches)
        syllables.push_back({Oo, vowels[syllables.size() % vowels.size()], pitch + 1, pitch, 0.08});
    syllables.push_back(call);
    return Say(AuctioneerHertz, syllables);
}

} // namespace

std::vector<Recipe> Voices()
{
    // The voice in the sold recipe enters at 0.11 s, while the 0.16 s whoosh is still fading.
    return {
        {"loc_storage_auctioneer_initial_offer", 0.6, {Patter({5, 5, 2, 5, 7, 5, 2, 5, 7}, {Eh, Oh, 7, 12, 0.32})}},
        {"loc_storage_auctioneer_priceup",
         0.5,
         {Patter({2, 5, 2, 5}, {Oo, Ah, 6, 10, 0.2}), Patter({7, 5, 5, 2, 5}, {Eh, Ee, 5, 9, 0.2}),
          Patter({4, 4, 7}, {Ah, Oo, 10, 7, 0.24})}},
        {"loc_storage_auctioneer_once", 0.6, {Patter({4, 2}, {Oo, Ah, 5, 8, 0.38})}},
        {"loc_storage_auctioneer_twice", 0.6, {Patter({7, 5}, {Ah, Ee, 8, 12, 0.42})}},
        {"loc_storage_auctioneer_sold",
         0.7,
         {Mix({{Whoosh(5500, 6500, 0.16), 0.3}, {Say(AuctioneerHertz, {{Ah, Oh, 14, 5, 0.6}}), 1, 0.11}})}},
        {"loc_storage_NPC_character02_bid",
         0.5,
         {Say(BidderHertz, {{Ee, Eh, 0, 6, 0.18}}), Say(BidderHertz, {{Eh, Ee, 6, 2, 0.22}}),
          Say(BidderHertz, {{Ee, Oh, -3, 3, 0.2}})}},
        {"loc_storage_NPC_character02_celebration",
         0.55,
         {Say(BidderHertz, {{Oo, Oo, 2, 9, 0.2}, {Oh, Oo, 13, 6, 0.42}}),
          Say(BidderHertz, {{Ee, Ah, 3, 6, 0.16}, {Oh, Oo, 12, 7, 0.45}})}},
    };
}

} // namespace Sounds
