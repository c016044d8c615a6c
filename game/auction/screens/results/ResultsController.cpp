/*
 * Fills the result lines in the room's order before triggering the show animation, and lets the OK
 * button route onward; a separate label shows the room's id.
 */
#include "game/auction/screens/results/ResultsController.h"

#include "game/core/flow/RouterService.h"

namespace Zarvex {

void ResultsController::Awake()
{
    const std::vector<Results> results = Room().GetResults();
    // Surplus results or panels are left alone.
    for (qsizetype i = 0; i < std::min<qsizetype>(std::ssize(results), playerResultsPanels.size()); ++i)
        playerResultsPanels[i]->UpdateResults(results[std::size_t(i)]);

    buttonOk->OnClick.Add(this, &ResultsController::OnButtonOkClicked);
    animator->SetTrigger("Show");
}

void ResultsController::OnButtonOkClicked()
{
    GameServices::GetService<RouterService>()->OpenRouter(RoutingSource::ResultSend);
}

void RoomIdText::Start()
{
    Get<Label>()->SetText("RoomId: " + Room().GetRoomId());
}

} // namespace Zarvex
