/*
 * Checks tweens, the Animator and the Timeline in the scene AnimationFixture by stepping game
 * time, so that the expected values follow from the steps. A single long Step stands for a slow
 * frame. HoldingClip records its calls to show in which order the timeline makes them.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/animation/Tween.h"
#include "engine/testing/gtest/EngineTest.h"

namespace Engine {
namespace {

struct Animation : EngineTest, Owner {
    void SetUp() override
    {
        Start();
        Await(Scenes::Load("AnimationFixture"));
        door = FindVisible("door");
    }

    SceneObject door;
};

/// Notes what it is told, and holds the timeline the first time that it plays.
struct HoldingClip : TimelineClip {
    struct Run : ClipBehaviour {
        Run(HoldingClip& authored, Timeline& playing) : clip(authored), timeline(playing) {}

        void OnPause() override { clip.calls += "pause "; }
        void OnPlay() override
        {
            clip.calls += "play ";
            // Pause ends the playing state, so OnPause follows in the same update; with speed 0
            // the timeline still counts as playing, and OnPause waits until the clip is left.
            if (!std::exchange(hasHeld, true))
                clip.pauses ? timeline.Pause() : timeline.SetSpeed(0);
        }

        HoldingClip& clip;
        Timeline& timeline;
        // Kept per run: resuming does not hold again, a new Play does.
        bool hasHeld = false;
    };

    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override
    {
        return std::make_unique<Run>(*this, timeline);
    }

    bool pauses = false;
    std::string calls;
};

TEST_F(Animation, ASequenceWaitsForPlayAndSkipsNothingInALongFrame)
{
    std::string order;
    double snapped = 0;
    const Tween sequence =
        Tween::Sequence(this)
            .AppendInterval(0.05f)
            .AppendCallback([&] { order += "first "; })
            .Append(Tween::Value(this, 0, 1, 0, [](double) {}).OnComplete([&] { order += "instant "; }))
            .Append(Tween::Value(this, 0, 10, 1, [&](double value) { snapped = value; }).SetSnapping())
            .Join(Tween::MoveLocal(this, door, {50, 20, 0}, 0.5f).SetDelay(1));
    StepFor(1);
    EXPECT_EQ(order, "");

    sequence.Play();
    Application::Current().Step(0.3);
    EXPECT_EQ(order, "first instant ");
    // The value step begins at 0.05, so it is 0.25 into its second. OutQuad makes that 0.4375, and
    // 4.375 snaps to 4.
    EXPECT_EQ(snapped, 4);
    // The joined move counts from 0.05 and ends at 1.55, after 1 second of delay and 0.5 of
    // moving; 1.6 seconds in all pass that.
    StepFor(1.3);
    EXPECT_TRUE(sequence.IsComplete());
    EXPECT_EQ(door.LocalPosition(), QVector3D(50, 20, 0));

    const Tween fade = Tween::Fade(this, door, 0, 1).OnComplete([] { ADD_FAILURE(); });
    // The await alone plays the fade. The tween is a parameter because the coroutine keeps its own
    // copy, while the lambda is gone after this statement.
    const Task<> waiting = [](Tween tween) -> Task<> { co_await tween; }(fade);
    StepFor(0.5);
    Tween::KillAll(this);
    StepFor(1);
    EXPECT_TRUE(waiting.Succeeded());
    // Half the time is three quarters of the way with OutQuad, so 1 has fallen to 0.25.
    EXPECT_NEAR(door.Alpha(), 0.25, 0.01);
}

TEST_F(Animation, AnAnimatorRunsItsQmlOnGameTimeAtItsSpeed)
{
    Animator* animator = door.Get<Animator>();
    EXPECT_EQ(animator->CurrentState(), "Closed");
    animator->SetSpeed(2);
    animator->SetTrigger("open");
    StepFor(0.45);
    EXPECT_EQ(animator->CurrentClipLength(), 1.5f);
    EXPECT_NEAR(door.LocalPosition().x(), 35, 6);
    EXPECT_FALSE(FindVisible("bell").Item()->hasFocus());

    // At speed 2 the 1.5 seconds last 0.75, and 0.8 have passed after this.
    StepFor(0.35);
    EXPECT_EQ(animator->CurrentState(), "Open");
    EXPECT_EQ(door.LocalPosition().x(), 100);
    EXPECT_TRUE(FindVisible("bell").Item()->hasFocus());

    animator->SetTrigger("open");
    Step();
    EXPECT_EQ(animator->CurrentState(), "Open");
    animator->SetInteger("strain", 3);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Jammed");
}

TEST_F(Animation, ALongFrameSkipsNeitherAShortClipNorAHold)
{
    Timeline* timeline = Find<Timeline>();
    HoldingClip bySpeed, byPause;
    bySpeed.start = 0.15;
    byPause.start = 0.3;
    byPause.pauses = true;
    for (HoldingClip* clip : {&bySpeed, &byPause})
        QQmlListReference(timeline, "clips").append(clip);
    const auto longFrame = [] { Application::Current().Step(0.33); };

    timeline->Play();
    EXPECT_FALSE(FindVisible("hint"));
    longFrame();
    longFrame();
    EXPECT_EQ(timeline->CurrentTime(), 0.15);
    EXPECT_TRUE(FindVisible("hint"));

    timeline->SetSpeed(1);
    // From 0.15 the target is 0.48: bySpeed is left at 0.25, and byPause stops the time at 0.3.
    longFrame();
    EXPECT_EQ(timeline->CurrentTime(), 0.3);
    EXPECT_EQ(bySpeed.calls + byPause.calls, "play pause play pause ");
    EXPECT_FALSE(FindVisible("hint"));

    timeline->Resume();
    StepFor(5);
    EXPECT_EQ(byPause.calls, "play pause play pause ");
    EXPECT_EQ(timeline->CurrentTime(), 1);
    EXPECT_EQ(FindVisible("bell").LocalPosition().y(), 100);

    timeline->Play();
    EXPECT_EQ(timeline->CurrentTime(), 0);
    // The timeline points to clips on this stack, so the test stops before they go out of scope.
    Stop();
}

} // namespace
} // namespace Engine
