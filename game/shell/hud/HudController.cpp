#include "game/shell/hud/HudController.h"

#include "game/core/backend/RequestErrors.h"
#include "game/core/backend/RetryDelay.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/player/PlayerProfile.h"
#include "game/core/player/ProgressionModel.h"
#include "game/shell/hud/EditPlayerNamePanel.h"

namespace Zarvex {

void HudController::Awake()
{
    const auto dispatcher = GameServices::GetService<SignalDispatcher>();
    dispatcher->AddListener<OnUpdateSoftCurrency>(this, &HudController::OnSoftCurrency);
    dispatcher->AddListener<OnUpdatePlayerNameSignal>(this, &HudController::OnPlayerName);
    dispatcher->AddListener<OnCurrencyModelDaoSignal>(this, &HudController::SetupHud);
    // Trophies change by a chest or a payout while the HUD is up, and only the money is announced with its amount.
    dispatcher->AddListener<OnUpdateProgression>(this, &HudController::LoadCurrencies);
    SetupHud();
}

void HudController::SetupHud()
{
    Log::Info("[HUD] update hud async");
    const auto logError = [](const std::exception& error) { Log::Error(error.what()); };
    LoadCurrencies().Catch(logError);
    LoadName().Catch(logError);
}

Task<> HudController::LoadCurrencies()
{
    // Money that could not be read is asked for again, with growing pauses, for as long as the HUD is shown: nothing
    // else would bring the figures that it missed. A request that fails in the end also sends the player through the
    // router, which ends the HUD with its lobby.
    for (RetryDelay delay(1000);; co_await delay.Next()) {
        std::optional<CurrencyAmounts> amounts;
        try {
            amounts = co_await GameServices::GetService<CurrencyModel>()->Require();
        } catch (const BackendException&) {
            throw;
        } catch (const std::exception& error) {
            Log::Error(error.what());
            continue;
        }
        currencyTxt->Init(amounts->SoftCurrency);
        const auto progression = GameServices::GetService<ProgressionModel>();
        trophiesTxt->Init(amounts->Trophies - progression->GetNewTrophies());
        if (progression->HasNewTrophies())
            SetTrophiesEarned(amounts->Trophies);
        co_return;
    }
}

Task<> HudController::LoadName()
{
    UpdatePlayerName(co_await std::make_shared<PlayerProfile>()->GetPlayerName());
}

void HudController::UpdatePlayerName(const std::string& text)
{
    if (auto* label = editPlayerName->Object().GetInChildren<Label>())
        label->SetText(text);
}

void HudController::OnSoftCurrency(const OnUpdateSoftCurrency& signal)
{
    SetSoftCurrency(signal.currency);
}

void HudController::OnPlayerName(const OnUpdatePlayerNameSignal& signal)
{
    UpdatePlayerName(signal.PlayerName);
}

} // namespace Zarvex
