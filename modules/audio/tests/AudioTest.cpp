/*
 * Tests the audio manager through its public calls, with time stepped by hand. Loudness mixes one
 * sample from the existing sources, so a test can tell what is really heard and not just what a
 * handle says. Counted log lines show which requests were refused and that no command went to a
 * dead handle.
 */
#include "modules/audio/VNAudioPlayer.h"
#include "modules/tests/ModulesTest.h"

#include <numeric>

namespace VNCore {
namespace {

class Audio : public ModulesTest {
protected:
    static AudioHandle Play(const std::string& name, bool additively = true)
    {
        return VNApp::Audio()->PlaySound(name, additively);
    }

    /// The test clip stays at half of full scale.
    static float Loudness()
    {
        std::array<float, 1> mix{};
        for (AudioSource* source : FindAll<AudioSource>())
            source->MixInto(mix, 44100);
        // Doubled so that a single copy at full volume reads 1.
        return mix[0] * 2;
    }
};

// A paused copy still counts: it blocks the plain play, lets one more additive copy in and, with
// that one, blocks the third.
TEST_F(Audio, LimitsAndCooldownsRefuseCopies)
{
    const AudioHandle first = Play("loop");
    first->Pause();
    EXPECT_EQ(Play("loop", false)->Name, "Invalid handle");
    EXPECT_TRUE(Play("loop")->IsPlaying());
    EXPECT_TRUE(Play("loop")->IsStopped());

    Play("effect")->Stop();
    StepFor(0.3);
    // The effect's cooldown must lie between 0.3 and 0.6 seconds for both checks to hold. The last
    // play is not additive and so starts at once despite it.
    EXPECT_TRUE(Play("effect")->IsStopped());
    StepFor(0.3);
    Play("effect")->Stop();
    EXPECT_TRUE(Play("effect", false)->IsPlaying());
    EXPECT_EQ(CountLogged("Invalid handle!"), 0);
}

TEST_F(Audio, AnEffectEndsByItselfUnlessPausedAndALoopOutlivesSceneLoads)
{
    const AudioHandle loop = Play("loop");
    const AudioHandle effect = Play("effect");
    // Taken as the effect's player, to check below that the next play gets the same one back from
    // the pool.
    const QPointer<VNAudioPlayer> player = FindAll<VNAudioPlayer>().back();
    int stops = 0;
    effect->OnStop.Add([&] { ++stops; });

    VNApp::Audio()->PauseAllSounds("effect");
    Scenes::Load("EmptyGame");
    // Longer than the clip, so the effect would have ended here if a paused sound were taken for a
    // finished one.
    StepFor(2);
    EXPECT_TRUE(VNApp::Audio()->IsSoundPlaying("effect"));
    effect->Resume();
    StepFor(1.1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(VNApp::Audio()->IsSoundPlaying("effect"));
    EXPECT_FLOAT_EQ(Loudness(), 1);

    Play("effect");
    EXPECT_EQ(player->State(), AudioState::Playing);
    Relaunch();
    EXPECT_TRUE(loop->IsStopped());
    EXPECT_TRUE(Play("loop", false)->IsPlaying());
    // One loop only: a source left running from before the relaunch would raise this.
    EXPECT_FLOAT_EQ(Loudness(), 1);
}

// The stops run newest first, so the listener on the newer copy acts while the older is still due.
// The older one must then be skipped without a warning, and the encore, started after the list was
// taken, must keep playing until its own stop.
TEST_F(Audio, ListenersMayStopAndStartSoundsWhileAllAreBeingStopped)
{
    const AudioHandle older = Play("loop");
    const AudioHandle newer = Play("loop");
    AudioHandle encore;
    newer->OnStop.Add([&] {
        older->Stop();
        encore = Play("loop");
    });

    VNApp::Audio()->StopAllSounds("loop");
    EXPECT_TRUE(older->IsStopped());
    encore->Stop();
    EXPECT_EQ(Loudness(), 0);
    EXPECT_EQ(CountLogged("Invalid handle!"), 0);
}

TEST_F(Audio, TheMixerAndItsSnapshotsSetTheVolumeInRealTime)
{
    Play("effect");
    EXPECT_FLOAT_EQ(Loudness(), 0.5f);
    VNApp::Audio()->SetMixerFloat("Volume", -20);
    // Minus 20 decibels is a factor of 0.1, from 0.5 to 0.05.
    EXPECT_FLOAT_EQ(Loudness(), 0.05f);

    // With game time standing still, only a transition in real time can finish: after 0.2 of 0.4
    // seconds something is still heard, after 0.5 nothing.
    Time::SetScale(0);
    VNApp::Audio()->TransitionToSnapshot("Silent", 0.4f);
    StepFor(0.2);
    EXPECT_GT(Loudness(), 0);
    StepFor(0.3);
    EXPECT_EQ(Loudness(), 0);
}

TEST_F(Audio, APitchIsDrawnAcrossItsRangeUnlessTheRangeIsNarrowerThanAHundredth)
{
    const auto entry = [](const char* name, FloatRange pitch) {
        return VNAudioConfigEntry{.soundName = name,
                                  .audioClips = {"TestSounds/second"},
                                  .audioGroup = "Master",
                                  .isLoop = false,
                                  .Pitch = pitch};
    };
    const VNAudioConfig custom{
        {entry("wide", {0.8f, 1.2f}), entry("narrow", {1, 1.005f}), entry("reversed", {1.2f, 0.8f})}};
    VNApp::Audio()->AddCustomConfig(&custom);
    // The pitch of each of a hundred plays, one at a time.
    const auto pitches = [](const std::string& name) {
        std::vector<float> drawn;
        for (int play = 0; play < 100; ++play) {
            const AudioHandle handle = Play(name);
            // Each copy is stopped before the next starts, so exactly one source is playing and
            // each play adds one pitch.
            for (const AudioSource* source : FindAll<AudioSource>())
                if (source->IsPlaying())
                    drawn.push_back(source->pitch);
            handle->Stop();
        }
        return drawn;
    };

    const std::vector<float> wide = pitches("wide");
    ASSERT_EQ(wide.size(), 100u);
    EXPECT_THAT(wide, testing::Each(testing::AllOf(testing::Ge(0.8f), testing::Le(1.2f))));
    const auto [lowest, highest] = std::ranges::minmax(wide);
    // If the draw is even, a hundred plays all miss the lowest eighth of the range, 0.8 to 0.85,
    // with odds below two in a million.
    EXPECT_LT(lowest, 0.85f);
    EXPECT_GT(highest, 1.15f);
    EXPECT_NEAR(std::accumulate(wide.begin(), wide.end(), 0.0) / 100, 1, 0.05);

    EXPECT_THAT(pitches("narrow"), testing::Each(1.005f));
    EXPECT_EQ(CountLogged("Assertion Failed!"), 0);
    EXPECT_THAT(pitches("reversed"), testing::Each(0.8f));
    // One for each play, from the pitch alone, as the default volume range is in order. The zero
    // above shows that the other two ranges raise none.
    EXPECT_EQ(CountLogged("Assertion Failed!"), 100);
    VNApp::Audio()->RemoveCustomConfig(&custom);
}

TEST_F(Audio, BadRequestsAreLoggedAndStartNothing)
{
    const VNAudioConfig custom{
        {{.soundName = "loop", .audioGroup = "Master"}, {.soundName = "mute", .audioGroup = "Master"}}};
    // "loop" exists already, so this entry is passed over and the loaded one stays; "mute" is
    // added, but without clips.
    VNApp::Audio()->AddCustomConfig(&custom);

    for (const AudioHandle& handle : {Play("unknown"), Play("mute"), VNApp::Audio()->PlaySound("loop", true, 1),
                                      VNApp::Audio()->PlaySound("loop", true, -2)})
        handle->Pause();
    // Each of the four bad plays gives an invalid handle, and each Pause on one gives a warning.
    EXPECT_EQ(CountLogged("[VNAudio]: Invalid handle!"), 4);
    EXPECT_EQ(CountLogged("VNAudio: invalid sound id unknown"), 1);
    // From "mute", which has no clip to choose, and from variation 1 of "loop", which has a single
    // clip. Variation -2 has another message.
    EXPECT_EQ(CountLogged("[VNAudio]: Variation out of range"), 2);

    const AudioHandle kept = Play("loop");
    EXPECT_TRUE(kept->IsPlaying());
    // Removes by name, so the loaded "loop" goes too: its playing copy stops and it can no longer
    // be played.
    VNApp::Audio()->RemoveCustomConfig(&custom);
    EXPECT_TRUE(kept->IsStopped());
    EXPECT_TRUE(Play("loop")->IsStopped());
}

} // namespace
} // namespace VNCore
