/*
 * Renders looping songs from text scores. For each chord name, one bar of bass, rhythm and drums
 * is laid down at the running length, which ends up as the length of the loop. The verse then goes
 * in at the start and the chorus at the halfway point, both with echo. Finally everything is mixed
 * and the tail beyond the loop's end is folded back onto its beginning.
 */
#include "tools/sounds/Recipe.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

namespace Sounds {
namespace {

constexpr int StepsPerBar = 8;

/// What the band plays under one chord name.
struct Chord {
    std::string root;
    std::string fifth;
    std::string notes;
};

const std::map<std::string, Chord> Chords{
    {"Am", {"A2", "E3", "A3+C4+E4"}}, {"C", {"C3", "G2", "G3+C4+E4"}},  {"Dm", {"D3", "A2", "A3+D4+F4"}},
    {"E", {"E3", "B2", "G#3+B3+E4"}}, {"Em", {"E3", "B2", "G3+B3+E4"}}, {"F", {"F2", "C3", "A3+C4+F4"}},
    {"G", {"G2", "D3", "G3+B3+D4"}},
};

/// A loop in eighth notes; the bass and rhythm patterns are one bar, filled in from each bar's chord.
struct Song {
    double beatsPerMinute;
    std::string chords;
    std::string bass;
    std::string rhythm;
    const Instrument& rhythmInstrument;
    std::string verse;
    const Instrument& verseInstrument;
    std::string chorus;
    const Instrument& chorusInstrument;
    double chorusGain;
};

// With a step of one eighth note, the low drum falls on steps 0 and 4, the lower hiss on 2 and 6,
// the faint high hiss on the even steps and the louder one on the odd steps.
Wave DrumBar(double step)
{
    return Mix({{Repeat(Glide(Drum, 140, 48, 0.12), 2, 4 * step), 0.8},
                {Repeat(Hiss(2200, 1500, 0.11), 2, 4 * step), 0.3, 2 * step},
                {Repeat(Hiss(7500, 7000, 0.04), 4, 2 * step), 0.06},
                {Repeat(Hiss(7000, 6000, 0.07), 4, 2 * step), 0.11, step}});
}

Wave Perform(const Song& song)
{
    // A beat is 60 / beatsPerMinute seconds and a step is half of that. At 104 beats a minute a
    // step is about 0.288 s and a bar about 2.31 s.
    const double step = 30 / song.beatsPerMinute;
    const auto drums = DrumBar(step);
    std::vector<Layer> layers;
    std::istringstream names(song.chords);
    double length = 0;
    for (std::string name; names >> name; length += StepsPerBar * step) {
        // A name that is not in the table makes at() throw std::out_of_range.
        const auto& chord = Chords.at(name);
        // Puts the bar's chord into a pattern: under C, "{root} - . {root}" becomes "C3 - . C3".
        // The pattern is known only at run time, hence fmt::runtime.
        const auto fill = [&](const std::string& pattern) {
            return fmt::format(fmt::runtime(pattern), fmt::arg("root", chord.root), fmt::arg("fifth", chord.fifth),
                               fmt::arg("chord", chord.notes));
        };
        // Each bar is played on its own, so a "-" at the start of a pattern cannot hold a note
        // from the bar before. A pattern of more than eight steps would sound over the next bar.
        layers.push_back({Play(Bass, step, fill(song.bass)), 0.5, length});
        layers.push_back({Play(song.rhythmInstrument, step, fill(song.rhythm)), 0.17, length});
        layers.push_back({drums, 0.8, length});
    }
    layers.push_back({Echo(Play(song.verseInstrument, step, song.verse), 1.5 * step), 0.6});
    // Starting at length / 2 means the verse should fill half the bars: 6 of 12 in the menu song,
    // 8 of 16 in the gameplay song.
    layers.push_back({Echo(Play(song.chorusInstrument, step, song.chorus), 1.5 * step), song.chorusGain, length / 2});
    return Loop(Mix(layers), length);
}

} // namespace

std::vector<Recipe> Music()
{
    const Song menu{
        .beatsPerMinute = 104,
        .chords = "C Am F G C G  F Em Dm G C G",
        .bass = "{root} - . {root} {fifth} - . {fifth}",
        .rhythm = ". . {chord} {chord} . {chord} {chord} .",
        .rhythmInstrument = Guitar,
        .verse = "E5 . G5 E5 - D5 C5 . | E5 - - C5 A4 - . . | A4 . C5 F5 - E5 C5 . | D5 - - B4 G4 - . . |"
                 "E5 . G5 C6 - A5 G5 E5 | D5 - - - . G4 B4 D5",
        .verseInstrument = Marimba,
        .chorus = "A5 - - G5 F5 - A5 - | G5 - - E5 B4 - . . | F5 - - E5 D5 - F5 - | D5 - B4 D5 G5 - F5 - |"
                  "E5 - - D5 C5 - - - | . . G4 A4 B4 - D5 -",
        .chorusInstrument = Flute,
        .chorusGain = 0.33,
    };
    const Song gameplay{
        .beatsPerMinute = 136,
        .chords = "Am Am Dm Am F G Am E  F G C Am Dm Am E E",
        .bass = "{root} . {fifth} . {root} {root} {fifth} .",
        .rhythm = ". {chord} . {chord} . {chord} . {chord}",
        .rhythmInstrument = Piano,
        .verse = "A4 . C5 E5 . E5 D5 C5 | E5 - . A4 . . . . | D5 . F5 A5 . A5 G5 F5 | E5 - . C5 . . . . |"
                 "F5 . F5 E5 F5 . C5 . | D5 . D5 C5 D5 . G5 . | E5 . C5 A4 . C5 E5 C5 | B4 - . G#4 . B4 E5 .",
        .verseInstrument = Guitar,
        .chorus = "C5 - . A4 C5 - F5 - | D5 - . B4 D5 - G5 - | E5 - - D5 C5 . G4 . | A4 - - - . . C5 E5 |"
                  "F5 - . E5 D5 - A4 - | C5 - . B4 A4 - C5 - | B4 - . B4 E5 - D5 - | B4 - G#4 - E4 - . .",
        .chorusInstrument = Brass,
        .chorusGain = 0.2,
    };
    return {
        {"mus_zarvex_menu_loop", 0.55, {Perform(menu)}},
        {"mus_zarvex_gameplay_loop", 0.5, {Perform(gameplay)}},
    };
}

} // namespace Sounds
