/*
 * Waits for the player's rank, then either hooks up the click or hides the object. Until the rank
 * arrives the button stays visible without this handler.
 */
#include "game/shell/news/SurveyButtonUi.h"

#include "engine/widgets/Button.h"
#include "game/core/player/ProgressionModel.h"
#include "game/shell/news/SurveyService.h"

namespace Zarvex {

Task<> SurveyButtonUi::Init()
{
    const auto surveys = GameServices::GetService<SurveyService>();
    const int rank = co_await GameServices::GetService<ProgressionModel>()->GetCurrentRank();
    if (surveys->ConfigSurvey(rank))
        Get<Button>()->OnClick.Add([surveys] { surveys->DisplayCurrentSurvey(); });
    else
        Object().SetActive(false);
}

} // namespace Zarvex
