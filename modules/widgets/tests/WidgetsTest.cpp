#include "engine/testing/gtest/EngineTest.h"
#include "engine/widgets/Picture.h"
#include "modules/interaction/Interaction.h"
#include "modules/widgets/DefaultAnimActions.h"
#include "modules/widgets/EnableCanvasGroup.h"

namespace VNCore {
namespace {

class Widgets : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Await(Scenes::Load("WidgetsFixture"));
        Step(2);
    }
};

TEST_F(Widgets, AToggleButtonSwapsItsPictureUnlessItsGroupIsHidden)
{
    const Picture* star = FindVisible("star").Get<Picture>();
    EXPECT_EQ(star->GetImage(), Image::Load("Icons/star"));
    Find<EnableCanvasGroup>()->DisableRenderer();
    Tap(QPointF(40, 40));
    EXPECT_EQ(star->GetImage(), Image::Load("Icons/star"));
    Find<EnableCanvasGroup>()->EnableRenderer();
    Tap(QPointF(40, 40));
    EXPECT_EQ(star->GetImage(), Image::Load("Icons/star_empty"));
}

TEST_F(Widgets, AMenuFollowsItsViewportAndItsChildren)
{
    const SceneObject menu = FindVisible("menu");
    EXPECT_EQ(FindVisible("cell").Item()->size(), QSizeF(270, 40));
    EXPECT_EQ(menu.Item()->height(), 80);
    FindVisible("cell").Destroy();
    Step(2);
    EXPECT_EQ(menu.Item()->height(), 40);
}

TEST_F(Widgets, TheClipEndedFlagResetsAndALateDestroyOnlyWarns)
{
    auto* actions = Find<DefaultAnimActions>();
    actions->AnimationEnded();
    Step(5);
    EXPECT_TRUE(actions->animationClipEnded());
    Step(2);
    EXPECT_FALSE(actions->animationClipEnded());

    actions->DestroyDelayed(0.5f);
    actions->DestroyObject();
    StepFor(2);
    EXPECT_EQ(CountLogged("Object Already deleted"), 1);
}

TEST_F(Widgets, TheOverlayShowsFrameRateAndMemory)
{
    StepFor(2);
    EXPECT_EQ(TextOf("FpsText"), "60 fps (16.7 ms)");
    EXPECT_THAT(TextOf("MemoryText"), testing::MatchesRegex("[1-9][0-9]*\\.[0-9] Mb"));
}

TEST_F(Widgets, OneGestureIsTrackedAtATimeUntilItOrItsHostEnds)
{
    auto* host = Find<DefaultAnimActions>();
    std::vector<bool> taps;
    const auto begin = [&] {
        Press({300, 300});
        Step();
        const auto gesture = VNInteractionLib::GetSingleTouchInteraction();
        ASSERT_TRUE(gesture);
        gesture->MonitorTouch(*host, nullptr, [&](Interaction& ended) { taps.push_back(ended.tap()); });
        EXPECT_FALSE(VNInteractionLib::GetSingleTouchInteraction());
    };

    EXPECT_FALSE(VNInteractionLib::GetSingleTouchInteraction());
    for (const double distance : {5, 6}) {
        begin();
        MoveTo({300 + distance, 300});
        Release();
        Step(3);
    }
    begin();
    host->DestroyObject();
    Step(2);
    EXPECT_TRUE(VNInteractionLib::GetSingleTouchInteraction());
    EXPECT_THAT(taps, testing::ElementsAre(true, false));
}

} // namespace
} // namespace VNCore
