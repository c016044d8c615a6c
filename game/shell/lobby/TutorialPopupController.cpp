/*
 * Triggers the pop-up's "Show" animation at the start and, when closed, waits waitToCloseSeconds
 * before removing the scene it belongs to.
 */
#include "game/shell/lobby/TutorialPopupController.h"

namespace Zarvex {

void TutorialPopupController::Start()
{
    sceneName = Scenes::NameOf(Object());
    if (!animator)
        animator = Get<Animator>();
    animator->SetTrigger("Show");
}

Task<> TutorialPopupController::UnloadAfterWait()
{
    if (!Scenes::IsLoaded(sceneName))
        co_return;

    co_await Seconds(waitToCloseSeconds);
    Scenes::Remove(sceneName);
}

} // namespace Zarvex
