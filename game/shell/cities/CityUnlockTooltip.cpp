/*
 * Connects the button to a hint after loading the rank and milestones, and each tap then flips the
 * hint.
 */
#include "game/shell/cities/CityUnlockTooltip.h"

#include "engine/widgets/Button.h"
#include "game/core/player/ProgressionModel.h"

namespace Zarvex {

Task<> CityUnlockTooltip::Init()
{
    const auto progression = GameServices::GetService<ProgressionModel>();
    const int rank = co_await progression->GetCurrentRank();
    const auto milestones = co_await progression->GetCityMilestones();
    // With 5 milestones, ranks up to 3 pass, while rank 4, the last, leaves the button without
    // this handler.
    if (rank < std::ssize(milestones) - 1)
        Get<Button>()->OnClick.Add(this, &CityUnlockTooltip::TaskOnClick);
}

void CityUnlockTooltip::TaskOnClick()
{
    switchButton = !switchButton;
    yourButton.SetActive(switchButton);
}

} // namespace Zarvex
