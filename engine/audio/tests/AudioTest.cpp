/*
 * Checks that clips end on real time and that the volumes of nested groups multiply.
 */
#include "engine/audio/AudioSource.h"
#include "engine/testing/gtest/EngineTest.h"

namespace Engine {
namespace {

struct Audio : EngineTest {
    AudioSource* PlayOneSecond()
    {
        auto* source = SceneObject::Create("speaker").Add<AudioSource>();
        // 100 samples at 100 Hz last one second; 16384 is half of full scale.
        source->clip = std::make_shared<AudioClip>(AudioClip{"hum", 100, std::vector<std::int16_t>(100, 16384)});
        source->Play();
        return source;
    }
};

TEST_F(Audio, ClipsEndByTheirLengthInRealTimeWithoutADevice)
{
    Time::SetScale(0);
    AudioSource *plain = PlayOneSecond(), *fast = PlayOneSecond(), *looping = PlayOneSecond();
    fast->pitch = 2;
    looping->loop = true;

    StepFor(0.9);
    // After 0.9 s the fast source is 1.8 s into a clip of 1 s, so it has stopped.
    EXPECT_TRUE(plain->IsPlaying() && !fast->IsPlaying());
    StepFor(0.2);
    EXPECT_TRUE(!plain->IsPlaying() && looping->IsPlaying());
}

TEST_F(Audio, TheMixFollowsEveryGroupAboveASource)
{
    const auto mixer = std::make_shared<AudioMixer>(
        Json{{"Master", {{"volume", "Volume"}}}, {"Music", {{"parent", "Master"}, {"volume", "MusicVolume"}}}});
    AudioSource* source = PlayOneSecond();
    source->mixer = mixer;
    source->mixerGroup = "Music";
    mixer->SetFloat("Volume", -20);
    mixer->TransitionTo({{"MusicVolume", -20}}, 0.1f);
    StepFor(0.2);

    std::vector<float> buffer(300);
    source->MixInto(buffer, 200);
    // Two groups at -20 dB give 0.1 * 0.1, times 0.5 for the sample: 0.005.
    EXPECT_NEAR(buffer[10], 0.005, 1e-5);
    // At 200 Hz this lies 1.25 s in, past the end of the clip.
    EXPECT_EQ(buffer[250], 0);
}

} // namespace
} // namespace Engine
