/*
 * Runs the pop-ups that follow a hurry video. The base shows itself on Awake, and on a click plays
 * its exit, removes its scene and calls OnClosed, where the confirmation dispatches its signal.
 * The confirmation also fills in its text once the game config has arrived.
 */
#include "game/economy/pawnshop/HurryAdPopups.h"

#include "game/core/config/ConfigDownloader.h"
#include "game/core/text/Text.h"
#include "game/economy/pawnshop/PawnShopSignals.h"
#include "modules/localization/Localization.h"

#include <cmath>

namespace Zarvex {

constexpr float ExitSeconds = 0.5f;

Task<std::string> HurryText(std::string key)
{
    const GameConfig config = co_await GameServices::GetService<IConfigDownloader>()->GetGameConfig();
    // Rounded to whole minutes: 29.6 is shown as "30".
    co_return ReplaceAll(Localization::Get(key), "%{time}",
                         std::to_string(std::llround(config.PawnTimerReductionMinutes)));
}

void HurryAdPopup::Awake()
{
    closeButton->OnClick.Add(this, &HurryAdPopup::ExitPopup);
    animator->SetTrigger("Show");
}

Task<> HurryAdPopup::ExitPopup()
{
    // Blocked before the wait, so that a second click during the exit cannot start another one.
    closeButton->SetBlocked(true);
    animator->SetTrigger("Exit");
    co_await Seconds(ExitSeconds);
    Scenes::Remove(Scenes::NameOf(this));
    OnClosed();
}

Task<> HurryAdConfirmationPopup::Init()
{
    const std::string description = co_await HurryText("RewardTimerAdContent");
    descriptionText->SetText(description);
}

void HurryAdConfirmationPopup::OnClosed()
{
    GameServices::GetService<SignalDispatcher>()->Dispatch<OnPawnShopHurryPopupDemissSignal>();
}

} // namespace Zarvex
