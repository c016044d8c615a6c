/*
 * Runs the waiting room's parts and the splash through start, updates and a cancel click with no
 * auction room, and checks that they survive without acting.
 */
#include "engine/animation/Animator.h"
#include "engine/testing/gtest/EngineTest.h"
#include "engine/widgets/Button.h"
#include "game/auction/waiting/MatchMakingPopup.h"
#include "game/auction/waiting/WaitingForOtherPlayersUI.h"
#include "game/auction/waiting/WaitingPlayersController.h"

namespace Zarvex {
namespace {

using WaitingRoom = EngineTest;

// The waiting room and the splash may be there before the auction's room is, or after it has gone.
TEST_F(WaitingRoom, WithoutARoomItsPartsDoNothing)
{
    const SceneObject waiting = SceneObject::Create("waitingRoom");
    // Awake dereferences cancelButton, so the object stays inactive until both properties are set.
    waiting.SetActive(false);
    const QPointer animator = waiting.Add<Animator>();
    const QPointer cancel = new Button;
    cancel->setParent(waiting.Item());
    cancel->setParentItem(waiting.Item());
    WaitingPlayersController* counter = waiting.Add<WaitingPlayersController>();
    counter->setProperty("myAnimator", QVariant::fromValue(animator.data()));
    counter->setProperty("cancelButton", QVariant::fromValue(cancel.data()));
    const QPointer show = waiting.Add<WaitingForOtherPlayersUI>();
    const QPointer splash = waiting.Add<MatchMakingPopup>();

    waiting.SetActive(true);
    Step(3);
    // Without a room the handler has to return before it reaches LeaveRoom or the router.
    cancel->Click();
    Step(3);
    // A QPointer turns null when its object is destroyed, so this would catch a part that had
    // removed itself.
    ASSERT_TRUE(show && splash && counter);
    EXPECT_FALSE(show->IsOver());
    EXPECT_FALSE(animator->property("values").toMap().contains("Trucks"));
}

} // namespace
} // namespace Zarvex
