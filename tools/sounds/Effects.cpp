/*
 * Builds short effects by shaping notes, glides and noise with the synth functions, then stacking
 * them as layers of wave, gain and start time. The helpers make building blocks that several table
 * rows share. Gains matter relative to one another within a sound, because the encoder later
 * rescales the finished wave to the recipe's peak. The table is built when the function is called,
 * by which time the global instruments it reads have been constructed.
 */
#include "tools/sounds/Recipe.h"

namespace Sounds {
namespace {

Wave Knock(double hertz)
{
    // The three layers start together: a pitched note, a quieter glide down from 190 to 90 Hz, and
    // a 0.04 s burst of noise at the onset.
    return Mix({{Note(Wood, hertz, 0.12)}, {Glide(Drum, 190, 90, 0.12), 0.8}, {Hiss(2500, 900, 0.04), 0.6}});
}

Wave Clank(double hertz)
{
    return Mix({{Note(Metal, hertz, 0.12)}, {Hiss(4500, 2500, 0.03)}});
}

Wave Pop(double fromHertz, double toHertz)
{
    return Glide(Drum, fromHertz, toHertz, 0.07);
}

Wave Sparkle(const std::string& score)
{
    return Echo(Play(Bell, 0.06, score), 0.11);
}

Wave Collect(const std::string& score)
{
    return Mix({{Pop(300, 800)}, {Sparkle(score), 0.7, 0.03}});
}

// The sparkle and the long hiss both enter at sparkleStart, which must be worked out from the
// score by hand at 0.11 s a step. In sfx_rank_up the closing chord is step 10, counted from 0, so
// it is 1.1; in sfx_win it is step 6, so 0.66.
Wave Fanfare(const std::string& score, double sparkleStart)
{
    return Mix({{Echo(Play(Brass, 0.11, score), 0.13)},
                {Sparkle("C6 E6 G6 C7 G6 C7 - -"), 1, sparkleStart},
                {Hiss(7000, 5000, 0.9), 0.7, sparkleStart}});
}

Wave RollingDoor()
{
    // The last of the 18 clanks starts at 17 * 0.055 = 0.935 s, so the knock at 1.02 s lands after
    // the rattle.
    return Mix({{Whoosh(250, 900, 1.1), 1.5}, {Repeat(Clank(310), 18, 0.055), 0.25}, {Knock(150), 0.7, 1.02}});
}

Wave Truck()
{
    // Each pulse lasts 0.02 s plus the Bass release of 0.05 s, so at 0.05 s intervals neighbours
    // overlap and the pulses run together.
    return Mix({{Repeat(Glide(Bass, 85, 60, 0.02), 26, 0.05), 0.6},
                {Whoosh(150, 400, 1.5), 2},
                {Play(Brass, 0.1, "F4+A4 . F4+A4 - -"), 0.3, 0.55}});
}

} // namespace

std::vector<Recipe> Effects()
{
    return {
        {"sfx_box_collect", 0.7, {Mix({{Knock(210)}, {Whoosh(600, 3000, 0.22), 0.7}, {Pop(350, 900), 1, 0.16}})}},
        {"sfx_button_back", 0.45, {Pop(680, 380)}},
        {"sfx_button_select", 0.45, {Mix({{Pop(480, 900)}, {Note(Wood, 1200, 0.03), 0.2}})}},
        {"sfx_card_reveal", 0.6, {Mix({{Whoosh(900, 5000, 0.2)}, {Sparkle("G5 D6 G6+B6 - -"), 0.6, 0.14}})}},
        {"sfx_cash", 0.65, {Mix({{Repeat(Clank(700), 2, 0.06), 0.6}, {Sparkle("E6+C7 - - - - -"), 1, 0.14}})}},
        {"sfx_chest_open",
         0.75,
         {Mix({{Knock(180)}, {Whoosh(400, 6000, 0.6), 0.6}, {Sparkle("C5 E5 G5 C6 E6 G6 C6+C7 - - -"), 0.7, 0.15}})}},
        {"sfx_chest_shake", 0.6, {Mix({{Repeat(Knock(190), 4, 0.12)}, {Repeat(Clank(1900), 4, 0.12), 0.25, 0.05}})}},
        {"sfx_coin", 0.45, {Play(Bell, 0.055, "G6 D7 - -")}},
        {"sfx_door_open", 0.6, {RollingDoor()}},
        {"sfx_error", 0.45, {Play(Bass, 0.12, "Eb4 A3 -")}},
        {"sfx_gameplay_swip", 0.45, {Whoosh(500, 4200, 0.3)}},
        {"sfx_gavel", 0.85, {Echo(Knock(430), 0.07)}},
        {"sfx_item_collect_var", 0.6, {Collect("C6 E6 G6 -"), Collect("D6 G6 B6 -"), Collect("E6 G6 C7 -")}},
        {"sfx_item_place", 0.55, {Mix({{Knock(260)}, {Note(Marimba, 784, 0.1), 0.5, 0.05}})}},
        {"sfx_outbid", 0.5, {Play(Marimba, 0.1, "A5 F5 D5 -")}},
        {"sfx_padlock", 0.65, {Mix({{Clank(1500), 0.5}, {Clank(1100), 0.6, 0.08}, {Clank(620), 1, 0.22}})}},
        {"sfx_player_bid", 0.6, {Mix({{Pop(300, 700)}, {Play(Marimba, 0.07, "G5 C6+E6 - -"), 0.8}})}},
        {"sfx_popup", 0.4, {Mix({{Whoosh(700, 2500, 0.12), 0.4}, {Pop(330, 760), 1, 0.05}})}},
        {"sfx_rank_up", 0.8, {Fanfare("C4 E4 G4 C5 - G4 F4+A4+C5 - G4+B4+D5 - C4+G4+C5+E5 - - - - - -", 1.1)}},
        {"sfx_results_slot_roll", 0.35, {Repeat(Play(Wood, 0.05, "C6 G5 E6 G5"), 8, 0.2)}},
        {"sfx_results_slot_stop", 0.55, {Mix({{Knock(520)}, {Note(Bell, 1047, 0.05), 0.5}})}},
        {"sfx_storage_move", 0.45, {Mix({{Whoosh(200, 1100, 0.9)}, {Whoosh(1100, 250, 0.9), 0.8, 0.4}})}},
        {"sfx_timer_done", 0.55, {Echo(Play(Bell, 0.14, "E6 C6 G6 - -"), 0.16)}},
        {"sfx_truck", 0.6, {Truck()}},
        {"sfx_win", 0.8, {Fanfare("E4+G4 E4+A4 G4+B4 E4+G4+C5 - D5 C4+G4+C5+E5 - - - -", 0.66)}},
    };
}

} // namespace Sounds
