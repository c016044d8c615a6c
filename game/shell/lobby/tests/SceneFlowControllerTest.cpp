/*
 * Runs SceneFlowController on two fixture scenes that share a group, of which only the right one
 * is exclusive. The callbacks write into calls, so a test can compare both which scenes were told
 * and in what order.
 */
#include "game/shell/lobby/SceneFlowController.h"

#include "engine/testing/gtest/EngineTest.h"

namespace Zarvex {
namespace {

using testing::ElementsAre;

constexpr auto Left = "LeftFixture";
constexpr auto Right = "RightFixture";

class SceneFlow : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        flow.emplace(SceneFlowConfig{{{.SceneName = Left, .GroupId = "Tabs"},
                                      {.SceneName = Right, .GroupId = "Tabs", .IsGroupExclusive = true}}});
        for (const std::string name : {Left, Right}) {
            // "+" marks a load. On unloading, "-" means that the scene was already gone and
            // "leaving " that it was still loaded, which tells an awaited close from an immediate
            // one.
            flow->SetCallbackEventForScene(
                name, [=, this] { calls.push_back("+" + name); },
                [=, this] { calls.push_back((Scenes::IsLoaded(name) ? "leaving " : "-") + name); });
        }
    }

    std::optional<SceneFlowController> flow;
    std::vector<std::string> calls;
};

TEST_F(SceneFlow, ASceneOpensOnceAndOnlyAnExclusiveOneClosesItsGroup)
{
    flow->LoadSceneAsync(Right);
    flow->LoadSceneAsync(Right);
    // Left is requested while Right is still loading, so Right spares it when it closes its group,
    // and both stay.
    Await(flow->LoadSceneAsync(Left));
    Step(2);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre(Right, Left));

    Await(flow->UnloadSceneAsync(Right));
    Await(flow->LoadSceneAsync(Right));
    Step(2);
    // The second opening of Right finds Left fully loaded and closes it, hence "-LeftFixture" at
    // the end.
    EXPECT_THAT(calls, ElementsAre("+RightFixture", "+LeftFixture", "-RightFixture", "+RightFixture", "-LeftFixture"));
    EXPECT_FALSE(flow->IsSceneLoaded(Left));
}

TEST_F(SceneFlow, ClosingTellsOnlyTheScenesThatWereStillOpen)
{
    Await(flow->LoadSceneAsync(Right));
    Await(flow->LoadSceneAsync(Left));
    // Removed behind the controller's back: its record is updated, but no Unload callback runs.
    Await(Scenes::Remove(Right));
    EXPECT_FALSE(flow->IsSceneLoaded(Right));

    calls.clear();
    Await(flow->UnloadSceneAsync(Right));
    flow->UnloadScenesByGroup("Other");
    flow->UnloadScenes();
    Step();
    // Right was already gone and "Other" matches no scene, so only Left is told.
    EXPECT_THAT(calls, ElementsAre("leaving LeftFixture"));
    EXPECT_FALSE(Scenes::IsLoaded(Left));
}

TEST_F(SceneFlow, ABadConfigurationIsRefused)
{
    EXPECT_THROW(flow->SetCallbackEventForScene("Other", {}, {}), std::runtime_error);
    EXPECT_THROW(SceneFlowController({{{.SceneName = Left}, {.SceneName = Left}}}), std::invalid_argument);
}

} // namespace
} // namespace Zarvex
