#include "game/economy/chests/GachaPawnView.h"

#include "framework/logging/VNDebug.h"
#include "game/core/flow/ILobby.h"
#include "game/core/onboarding/OnboardingDAO.h"
#include "game/core/player/CurrencyModel.h"

#include <QScopedValueRollback>

namespace Zarvex::Gacha {

void GachaPawnView::Start()
{
    gachaController = GameServices::GetService<IGachaController>();
    if (!gachaController)
        return Object().Destroy();

    gachaController->OnUpdateGacha.Add(this, &GachaPawnView::RefreshInterface);
    if (claimButton)
        claimButton->OnClick.Add(this, &GachaPawnView::OpenChest);
    RefreshInterface();
}

void GachaPawnView::OnEnable()
{
    if (gachaController)
        RefreshInterface();
}

Task<> GachaPawnView::RefreshInterfaceAsync()
{
    const int count = co_await gachaController->GetGachaAmount(GachaType);
    if (pawnGachaCounterText)
        pawnGachaCounterText->SetText(std::to_string(count));
    if (std::exchange(previewChestAmount, count).value_or(count) < count)
        animator->SetTrigger("BarComplete");
    if (claimButton)
        claimButton->SetInteractable(count > 0);

    const float progress = co_await gachaController->GetGachaPawnProgression();
    if (progressionSlider)
        progressionSlider->SetValue(progress);
    if (progressionSliderText) {
        progressionSliderText->SetText(fmt::format("{}/{}", gachaController->GetGachaPawnCurrentTokens(),
                                                   gachaController->GetGachaPawnTargetTokens()));
    }

    // Asked each time, since the tutorial ends in a lobby that has been up for a while.
    if (OnboardingDAO().HasFinishedOnboarding())
        Show();
}

Task<> GachaPawnView::OpenChest()
{
    if (openning)
        co_return;
    const QScopedValueRollback isOpening(openning, true);
    if (co_await gachaController->GetGachaAmount(GachaType) <= 0)
        co_return;

    std::optional<GachaApiClient::GachaChestRewardsResponse> rewards;
    try {
        rewards = co_await gachaController->OpenGachaChest(GachaType);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    if (!rewards) {
        VNDebug::LogError("[GachaPawnView] Could not open gacha chest.");
        // The server may have opened it all the same, and only its answer was lost.
        GameServices::GetService<CurrencyModel>()->InvalidateCache();
        AnnounceSoftCurrency();
        co_return;
    }

    if (ILobby* lobby = ILobby::GetInstance())
        co_await lobby->OpenGachaOpenScene();
    GameServices::GetService<SignalDispatcher>()->Dispatch(GachaOpenBoxSignal{.Rewards = *rewards});
    VNDebug::Log("[GachaPawnView] OpenChest result=" + rewards->ToString());
    co_await RefreshInterfaceAsync();
}

void GachaPawnView::Show()
{
    if (showAndHideAnimation)
        animator->SetTrigger("Show");
}

void GachaPawnView::Hide()
{
    if (showAndHideAnimation)
        animator->SetTrigger("Hide");
}

} // namespace Zarvex::Gacha
