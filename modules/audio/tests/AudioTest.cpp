#include "modules/audio/VNAudioPlayer.h"
#include "modules/tests/ModulesTest.h"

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
        return mix[0] * 2;
    }
};

TEST_F(Audio, LimitsAndCooldownsRefuseCopies)
{
    const AudioHandle first = Play("loop");
    first->Pause();
    EXPECT_EQ(Play("loop", false)->Name, "Invalid handle");
    EXPECT_TRUE(Play("loop")->IsPlaying());
    EXPECT_TRUE(Play("loop")->IsStopped());

    Play("effect")->Stop();
    StepFor(0.3);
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
    const QPointer<VNAudioPlayer> player = FindAll<VNAudioPlayer>().back();
    int stops = 0;
    effect->OnStop.Add([&] { ++stops; });

    VNApp::Audio()->PauseAllSounds("effect");
    Scenes::Load("EmptyGame");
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
    EXPECT_FLOAT_EQ(Loudness(), 1);
}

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
    EXPECT_FLOAT_EQ(Loudness(), 0.05f);

    Time::SetScale(0);
    VNApp::Audio()->TransitionToSnapshot("Silent", 0.4f);
    StepFor(0.2);
    EXPECT_GT(Loudness(), 0);
    StepFor(0.3);
    EXPECT_EQ(Loudness(), 0);
}

TEST_F(Audio, BadRequestsAreLoggedAndStartNothing)
{
    const VNAudioConfig custom{
        {{.soundName = "loop", .audioGroup = "Master"}, {.soundName = "mute", .audioGroup = "Master"}}};
    VNApp::Audio()->AddCustomConfig(&custom);

    for (const AudioHandle& handle : {Play("unknown"), Play("mute"), VNApp::Audio()->PlaySound("loop", true, 1),
                                      VNApp::Audio()->PlaySound("loop", true, -2)})
        handle->Pause();
    EXPECT_EQ(CountLogged("[VNAudio]: Invalid handle!"), 4);
    EXPECT_EQ(CountLogged("VNAudio: invalid sound id unknown"), 1);
    EXPECT_EQ(CountLogged("[VNAudio]: Variation out of range"), 2);

    const AudioHandle kept = Play("loop");
    EXPECT_TRUE(kept->IsPlaying());
    VNApp::Audio()->RemoveCustomConfig(&custom);
    EXPECT_TRUE(kept->IsStopped());
    EXPECT_TRUE(Play("loop")->IsStopped());
}

} // namespace
} // namespace VNCore
