/*
 * Drives the back key, the loading screens and the safe area frame by frame in a running app.
 * Handlers leave letters in a shared string, so one comparison shows which of them ran, how often
 * and in what order.
 */
#include "engine/device/Input.h"
#include "engine/device/Resources.h"
#include "framework/app/tests/AppTest.h"
#include "framework/screens/VNBackKeyManager.h"
#include "framework/screens/VNLoadingScreenManager.h"
#include "framework/screens/VNSafeArea.h"

namespace VNCore {
namespace {

struct Screens : Testing::AppTest {
    auto Noting(char letter)
    {
        return [this, letter] { heard += letter; };
    }

    // Each press gets a frame of its own, since the manager looks at the key once per update. The
    // string is emptied on return, so the next call starts afresh.
    std::string PressBack(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            PressKey(Input::BackKey);
            Step();
        }
        return std::exchange(heard, {});
    }

    static Template* Loading() { return Resources::LoadTemplate("PlainLoadingScreen"); }

    std::string heard;
};

TEST_F(Screens, TheBackKeyGoesToTheLatestHandlerAndThenToTheDefault)
{
    VNBackKeyManager::SetDefaultAction(Noting('d'), true);
    VNBackKeyManager::RegisterBackKeyEvent(Noting('a'), true);
    VNBackKeyManager::RegisterBackKeyEvent(nullptr, true);
    VNBackKeyManager::RegisterRecurringBackKeyEvent(Noting('b'));
    EXPECT_EQ(PressBack(2), "bb");
    VNBackKeyManager::DeRegisterBackKeyEvent();
    // The entry without an action gives way to the default and is popped, then "a" answers and is
    // popped, and the empty stack leaves the third press to the default.
    EXPECT_EQ(PressBack(3), "dad");
    VNBackKeyManager::EnableDefaultAction(false);
    EXPECT_EQ(PressBack(), "");
}

TEST_F(Screens, ALoadWaitsItsMinimumAndGivesTheBackKeyBackThoughItEndsItsManager)
{
    VNBackKeyManager::SetDefaultAction(Noting('d'), true);
    const auto* splash = VNLoadingScreenManager::WaitScreen(0, Loading());
    // The splash is still up, so the load takes it over and needs no template.
    EXPECT_EQ(VNLoadingScreenManager::LoadScene("FirstScene", nullptr, 2), splash);
    StepFor(1.5);
    EXPECT_EQ(PressBack(), "");
    EXPECT_FALSE(Scenes::IsLoaded("FirstScene"));

    // Of the 2 seconds 1.5 have passed, so another 0.6 reaches the end of the wait.
    StepUntilScene("FirstScene", 0.6);
    EXPECT_FALSE(FindVisible("loading"));
    EXPECT_EQ(PressBack(), "d");
}

TEST_F(Screens, OverlappingLoadsShareAScreenUntilTheLastEnds)
{
    // The manager has to outlive the first scene change, because the second load is still waiting
    // in it.
    SceneObject::Create("Manager").Add<VNLoadingScreenManager>()->Object().KeepAcrossLoads();
    VNLoadingScreenManager::LoadScene(0, Loading(), 0);
    VNLoadingScreenManager::LoadScene(1, Loading(), 100);
    StepFor(1);
    EXPECT_TRUE(FindVisible("loading"));

    // Ends the wait of 100 seconds, of which only about one has passed.
    VNLoadingScreenManager::ForceFinish(true);
    StepUntilScene("FirstScene", 0.1);
    EXPECT_FALSE(FindVisible("loading"));
}

TEST_F(Screens, ABadSceneIsLoggedAndLeavesNoScreenUp)
{
    EXPECT_FALSE(VNLoadingScreenManager::LoadScene("", Loading(), 0));
    EXPECT_FALSE(VNLoadingScreenManager::LoadScene(-1, Loading(), 0));
    // A name that is merely unknown passes the first check, so the screen does go up and has to
    // come down when the load fails.
    VNLoadingScreenManager::LoadScene("Nowhere", Loading(), 0);
    Step(2);
    EXPECT_FALSE(FindVisible("loading"));
    ExpectLogged("There is no scene \"Nowhere\"");
}

TEST_F(Screens, TheSafeAreaFollowsEachResizeWhichIsReportedOnce)
{
    options.settings["device"]["safeAreaInsets"] = {10, 40, 0, 20};
    Start();
    Await<void>(Scenes::Load("SafeAreaScene"));
    VNAppCore::ScreenSizeChangedEvent().Add(Noting('r'));
    Resize(540, 1080);
    Step(5);

    const QQuickItem* safe = FindVisible("safe").Item();
    // The insets are left, top, right and bottom, so the width is 540 - 10 - 0 = 530 and the
    // height 1080 - 40 - 20 = 1020.
    EXPECT_EQ(QRectF(safe->position(), safe->size()), QRectF(10, 40, 530, 1020));
    EXPECT_EQ(VNSafeArea::GetSafeAreaOffsets(), QMargins(10, 40, 0, 20));
    EXPECT_EQ(heard, "r");
}

} // namespace
} // namespace VNCore
