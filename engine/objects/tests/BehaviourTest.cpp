/*
 * Checks the order of behaviour callbacks, the ways objects are destroyed and the replacing of
 * scenes, by stepping frames by hand. A recording behaviour appends a word per callback to a
 * string that the test owns, and the test compares the string with the expected sequence. Those
 * strings must outlive the recorders, because destruction still writes to them.
 */
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/net/Http.h"
#include "engine/testing/gtest/EngineTest.h"

namespace Engine {
namespace {

using Behaviours = EngineTest;
using testing::ElementsAre;

class Recorder : public Behaviour {
    Q_OBJECT

public:
    explicit Recorder(std::string* record) : calls(*record) {}

    // Writes "resumed" after the wait, so a record without that word shows that the coroutine did
    // not go on.
    template <class Awaited>
    Task<> WaitFor(Awaited awaited)
    {
        co_await awaited;
        calls += "resumed ";
    }

    bool failsInUpdate = false;

private:
    void Awake() override { calls += "awake "; }
    void OnEnable() override { calls += "enable "; }
    void Start() override { calls += "start "; }
    void LateUpdate() override { calls += "late "; }
    void OnDisable() override { calls += "disable "; }
    void OnDestroy() override { calls += "destroy "; }
    void OnParentChanged() override { calls += "parent "; }
    void OnApplicationFocus(bool focused) override { calls += focused ? "focus " : "blur "; }
    void OnApplicationQuit() override { calls += "quit "; }

    void Update() override
    {
        // Throws before recording, so a failed update leaves no word behind.
        if (failsInUpdate)
            throw std::runtime_error("broken update");
        calls += "update ";
    }

    std::string& calls;
};

// Reads a member after its wait, by which time the test holds no reference, so it depends on being
// kept alive while the task runs.
struct Service : std::enable_shared_from_this<Service> {
    Task<> Work(int* finished)
    {
        co_await Seconds(1);
        *finished += share;
    }

    int share = 1;
};

TEST_F(Behaviours, CallbacksComeInOrderAndFollowTheHierarchy)
{
    std::string calls;
    const SceneObject parent = SceneObject::Create("parent");
    const SceneObject child = SceneObject::Create("child", parent);
    // Switched off before the recorder is added, so that even its Awake has to wait for
    // activation.
    parent.SetActive(false);
    const QPointer recorder = child.Add<Recorder>(&calls);
    Step();
    EXPECT_EQ(calls, "");
    EXPECT_EQ(Find<Recorder>(), nullptr);
    EXPECT_EQ(parent.GetInChildren<Recorder>(Search::IncludeInactive), recorder);

    parent.SetActive(true);
    EXPECT_EQ(std::exchange(calls, ""), "awake enable ");
    Step(2);
    // Start comes once, in the first frame and ahead of its update; the second frame adds only
    // "update late".
    EXPECT_EQ(std::exchange(calls, ""), "start update late update late ");

    recorder->SetEnabled(false);
    Step();
    recorder->SetEnabled(true);
    Application::Current().SetFocused(false);
    child.SetParent(SceneObject::Create("between", parent));
    // Destruction waits for the end of the next frame, so that frame's update and late update
    // still come before "disable destroy". Enabling again brought no second start.
    parent.Destroy();
    EXPECT_TRUE(recorder);
    Step();
    EXPECT_EQ(calls, "disable enable blur parent update late disable destroy ");
    EXPECT_FALSE(recorder || child);
    EXPECT_THROW(child.SetActive(true), std::logic_error);
}

TEST_F(Behaviours, AnExceptionEndsOnlyItsOwnCallback)
{
    ExpectLogged("broken update");
    std::string broken, sound;
    SceneObject::Create("broken").Add<Recorder>(&broken)->failsInUpdate = true;
    SceneObject::Create("sound").Add<Recorder>(&sound);
    Step();
    // Only "update" is missing: the late update of the same frame still runs, and the other
    // recorder is unaffected.
    EXPECT_EQ(broken, "awake enable start late ");
    EXPECT_EQ(sound, "awake enable start update late ");
    Stop();
    EXPECT_THAT(sound, testing::EndsWith("quit disable destroy "));
}

TEST_F(Behaviours, OneDestroyedWhileItWaitsIsNeverTouchedAgainAndTheServiceFinishes)
{
    std::string calls, otherCalls;
    int finished = 0;
    const SceneObject object = SceneObject::Create("screen");
    Recorder* screen = object.Add<Recorder>(&calls);
    const HttpCall request = Http::Send({.url = "http://127.0.0.1:1/"});

    const Task<> timed = screen->WaitFor(Seconds(1));
    // The tween's setter touches the screen directly, so it too has to stop with its owner.
    screen->WaitFor(Tween::Value(screen, 0, 1, 1, [screen](double) { screen->SetEnabled(true); }));
    screen->WaitFor(request);
    screen->WaitFor(std::make_shared<Service>()->Work(&finished));
    // Waits on a task whose owner is about to go. It must end as failed instead of waiting for
    // ever.
    const Task<> follower = SceneObject::Create("other").Add<Recorder>(&otherCalls)->WaitFor(timed);

    object.DestroyImmediate();
    StepFor(2);
    // No frame ran before the destruction, hence no "start", and none of the four waits added
    // "resumed".
    EXPECT_EQ(calls, "awake enable disable destroy ");
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(request.IsDone());
    EXPECT_TRUE(follower.IsDone() && !follower.Succeeded());
    // The other recorder is still alive and writes to a local string, so it is shut down before
    // that string goes.
    Stop();
}

TEST_F(Behaviours, ADelayedDestructionCountsGameTimeAndComesAtTheEndOfTheFrame)
{
    std::string calls;
    const SceneObject object = SceneObject::Create("doomed");
    object.Add<Recorder>(&calls);
    Step();
    Time::SetScale(0.5f);
    object.Destroy(1);
    object.Destroy(5);
    // At half speed 1.9 s make 0.95 s of game time, just short of the delay of 1; the further 0.2
    // s bring it to 1.05. The later call with 5 does not postpone the first.
    StepFor(1.9);
    EXPECT_TRUE(object);

    calls.clear();
    StepFor(0.2);
    EXPECT_FALSE(object);
    EXPECT_THAT(calls, testing::EndsWith("update late disable destroy "));
    // Runs past the moment when the second request would fall due, with its object long gone.
    StepFor(10);
}

TEST_F(Behaviours, ALoadReplacesAllButTheKeptObjectsOnceItMayActivate)
{
    std::vector<std::string> unloaded;
    Scenes::Unloaded().Add([&](const std::string& name) { unloaded.push_back(name); });
    Scenes::Load("EmptyFixture");
    Await(Scenes::Add("Some/Folder/OtherFixture.scene"));
    const SceneObject kept = SceneObject::Create("kept"), ordinary = SceneObject::Create("ordinary");
    kept.KeepAcrossLoads();
    // New objects join the main scene, which is still the first one although another was added
    // after it.
    EXPECT_EQ(Scenes::NameOf(ordinary), "EmptyFixture");

    const SceneOperation load = Scenes::Load("OtherFixture");
    load.AllowActivation(false);
    // A load that may not activate leaves the old scene in place, however many of these frames
    // pass.
    Step(5);
    EXPECT_TRUE(ordinary && !load.IsDone());

    load.AllowActivation(true);
    Await(load);
    EXPECT_TRUE(kept && !ordinary);
    // The added scene was given by path and extension but is reported by its bare name.
    EXPECT_THAT(unloaded, ElementsAre("EmptyFixture", "OtherFixture"));

    EXPECT_THROW(Await(Scenes::Load("Nowhere")), std::runtime_error);
    Scenes::Add("EmptyFixture");
    EXPECT_TRUE(Scenes::IsLoadedOrLoading("EmptyFixture") && !Scenes::IsLoaded("EmptyFixture"));
    // Asked for while the addition is still loading; the scene must not turn up afterwards.
    Await(Scenes::Remove("EmptyFixture"));
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("OtherFixture"));
    Stop();
}

} // namespace
} // namespace Engine

#include "BehaviourTest.moc"
