/*
 * Steps the engine's frames by hand and checks how often timers, watchers and awaiters fire, and
 * which transitions a state machine takes. The timer tests share a fixture whose callback counts
 * its calls.
 */
#include "engine/testing/gtest/EngineTest.h"
#include "framework/timers/ConditionalAwaiter.h"
#include "framework/timers/VNStateMachine.h"
#include "framework/timers/VNTimer.h"

namespace VNCore {
namespace {

struct Timers : EngineTest {
    int fired = 0;
    std::function<void()> fire = [this] { ++fired; };
};

TEST_F(Timers, RepetitionsRunOnRealTimeAndThenEnd)
{
    // With scaled time at a standstill, only a timer on real time can fire.
    Time::SetScale(0);
    // Zero repetitions never fire, so the counts below come from the second timer alone.
    VNTimer::RunWithDelay(0, fire, 0);
    const auto timer = VNTimer::RunWithDelay(1, fire, 3);
    StepFor(2.9);
    EXPECT_EQ(fired, 2);
    StepFor(2);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(timer->IsActive());
}

TEST_F(Timers, APeriodOfZeroFiresAtTheEndOfEachFrame)
{
    VNTimer::RunWithDelay(0, fire, VNStopWatch::Endless);
    EXPECT_EQ(fired, 0);
    Step(5);
    EXPECT_EQ(fired, 5);
}

TEST_F(Timers, PausingKeepsTheRemainingTimeAndResetRestoresIt)
{
    const auto timer = VNTimer::RunWithDelay(3, fire);
    StepFor(1);
    timer->Pause();
    StepFor(5);
    // One of three seconds has passed, and the five paused ones do not count.
    EXPECT_NEAR(timer->RemainingTime(), 2, 0.05);
    timer->Resume();
    // Back to the full three seconds: nothing after 2.9, then the action at about 3.
    timer->Reset();
    StepFor(2.9);
    EXPECT_EQ(fired, 0);
    StepFor(0.2);
    EXPECT_EQ(fired, 1);

    // The single repetition has ended the watch, so this stop is refused and logged.
    timer->Stop();
    ExpectLogged("Cant stop a null coroutine!");
}

TEST_F(Timers, ATimerMayBeRestartedAndDroppedByItsOwnAction)
{
    std::shared_ptr<ITimer> timer = VNTimer::Instance()->CreateTimer(1, [&] {
        // Start refuses a running timer, so the action has to stop it first. The third call leaves
        // it stopped and lets go of the last handle while the action is still running.
        timer->Stop();
        if (++fired < 3)
            timer->Start();
        else
            timer.reset();
    });
    // CreateTimer returns an idle timer, so two seconds bring nothing.
    StepFor(2);
    EXPECT_EQ(fired, 0);
    timer->Start();
    StepFor(2.5);
    EXPECT_EQ(fired, 2);
    StepFor(5);
    EXPECT_EQ(fired, 3);
}

TEST_F(Timers, AWatcherFiresOnceForItsConditionOrItsTimeOut)
{
    VNTimer::RunWhenConditionOrTimeout([] { return true; }, fire, 1);
    VNTimer::RunWhenConditionOrTimeout([] { return false; }, fire, 1);
    EXPECT_EQ(fired, 0);
    Step();
    EXPECT_EQ(fired, 1);
    // Brings the second watcher to its limit of one second. A total of 2 also shows that the first
    // did not fire again when its own limit passed.
    StepFor(3);
    EXPECT_EQ(fired, 2);

    EXPECT_FALSE(VNTimer::RunWhenCondition(nullptr, fire)->IsRunning());
    ExpectLogged("[VNConditionWatcher] Cant wait a null condition...");
}

Task<> AwaitFlag(const bool* flag)
{
    co_await AsyncTools::ConditionalAwaiter([flag] { return *flag; });
}

TEST_F(Timers, AnAwaiterLooksEveryHundredMilliseconds)
{
    bool flag = false;
    const Task<> waiting = AwaitFlag(&flag);
    Step(15);
    flag = true;
    // A new wait that finds its flag set ends at once, without a frame.
    EXPECT_TRUE(AwaitFlag(&flag).IsDone());
    Step(2);
    // The flag was set after frame 15, between two looks. The older wait is still running after
    // frame 17 and done after frame 18.
    EXPECT_TRUE(waiting.IsRunning());
    Step();
    EXPECT_TRUE(waiting.IsDone());
}

TEST(StateMachine, TakesOnlyTheTransitionsOfItsCurrentState)
{
    struct Door : VNStateMachine {
        void Initialize() override
        {
            states["shut"] = {.transitions = {{"push", "open"}}, .OnStop = [this] { sounds += "click "; }};
            states["open"] = {.OnStart = [this] { sounds += "creak"; }};
            currentStateName = "shut";
        }

        std::string sounds;
    } door;
    door.Initialize();
    // The closed door does not know "pull", the first "push" opens it, and the open door has no
    // transitions for the second. The old state's OnStop sounds before the new state's OnStart.
    for (const char* transition : {"pull", "push", "push"})
        door.TransitionState(transition);
    EXPECT_EQ(door.sounds, "click creak");
    EXPECT_TRUE(door.IsCurrentState("open"));
}

} // namespace
} // namespace VNCore
