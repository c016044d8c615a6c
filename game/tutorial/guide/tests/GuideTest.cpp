/*
 * Moves a marked target to the four edges and two corners of the screen and checks that the
 * guide's speech covers neither the target nor the pointing hand and stays within the screen's
 * height. Two screen heights, six positions and seven authored places make 84 cases.
 */
#include "engine/animation/Timeline.h"
#include "engine/testing/gtest/EngineTest.h"
#include "engine/world/ScreenRect.h"
#include "game/tutorial/guide/GuideLine.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

using Guide = HarnessTest<GameHarness>;

// Wherever its line would have it stand, the guide leaves what it points at and its hand in sight, on the screen.
TEST_F(Guide, KeepsOffWhatItPointsAtNearEveryEdge)
{
    StepToServices();
    Await(Scenes::Load("GuideFixture"));
    Step(2);
    const SceneObject mark = FindVisible("mark");
    GuideLine* line = Find<Timeline>()->findChild<GuideLine*>();
    ASSERT_TRUE(line);
    const QSizeF size = ScreenRect(mark).size();
    const double margin = 8;
    // A phone's screen, and a taller one.
    double lastHeight = 0;
    for (const int height : {960, 1280}) {
        Resize(540, height);
        Step(2);
        const QSizeF screen = ScreenRect(mark.Parent()).size();
        // The first height is compared with 0 and the second with the first, so a Resize without
        // effect fails here instead of testing one screen twice.
        ASSERT_GT(screen.height(), std::exchange(lastHeight, screen.height()));
        // Positions of the mark's top left corner, 8 from the edge: on a screen 540 wide, a mark
        // 100 wide gets x = 540 - 100 - 8 = 432 for the right edge.
        const std::pair<const char*, QPointF> edges[] = {
            {"top", {(screen.width() - size.width()) / 2, margin}},
            {"bottom", {(screen.width() - size.width()) / 2, screen.height() - size.height() - margin}},
            {"left", {margin, (screen.height() - size.height()) / 2}},
            {"right", {screen.width() - size.width() - margin, (screen.height() - size.height()) / 2}},
            {"top left", {margin, margin}},
            {"bottom right", {screen.width() - size.width() - margin, screen.height() - size.height() - margin}},
        };
        for (const auto& [edge, position] : edges) {
            for (const double place : {0.0, 0.05, 0.3, 0.5, 0.7, 0.95, 1.0}) {
                SCOPED_TRACE(testing::Message()
                             << screen.height() << " high, near the " << edge << ", authored at " << place);
                mark.SetLocalPosition({float(position.x()), float(position.y()), 0});
                // Set through Qt's property system, which emits the changed signal; writing the
                // member directly would emit nothing.
                line->setProperty("place", place);
                Step(2);
                const QRectF speech = ScreenRect(FindVisible("guideSpeech"));
                EXPECT_FALSE(speech.intersects(ScreenRect(mark))) << speech.y();
                EXPECT_FALSE(speech.intersects(ScreenRect(FindVisible("guideHand")))) << speech.y();
                EXPECT_GE(speech.top(), 0);
                EXPECT_LE(speech.bottom(), screen.height());
            }
        }
    }
}

} // namespace
} // namespace Zarvex
