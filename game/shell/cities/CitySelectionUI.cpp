#include "game/shell/cities/CitySelectionUI.h"

#include "game/core/ads/IAdsService.h"

namespace Zarvex {

Task<> CitySelectionUI::Init()
{
    const auto progressionModel = GameServices::GetService<ProgressionModel>();
    const auto milestones = co_await progressionModel->GetCityMilestones();
    // The milestones tell which city to reveal, once.
    progressionModel->ConsumeNewRank();

    int lastUnlocked = 0;
    for (int position = 0; position < cardCount; ++position) {
        // Building and laying out a card takes several milliseconds, so that all of them at once would stall a frame.
        if (position > 0)
            co_await NextFrame();

        CityPanelUI* panel = Instantiate<CityPanelUI>(cardTemplate, cardsRoot);
        cityPanels.emplace_back(panel);
        if (position >= std::ssize(milestones)) {
            panel->InitAsComingSoon();
            continue;
        }

        const ProgressionModel::CityMilestone& milestone = milestones[std::size_t(position)];
        panel->Init(milestone);
        if (milestone.Unlocked)
            lastUnlocked = position;
    }

    if (!milestones.empty() && !milestones.front().PlayerHasMinimumMoney)
        OfferVideoAd();
    // The carousel appears once it has a page, and so with all its cards.
    snap.SetProperty("page", lastUnlocked);
}

void CitySelectionUI::OfferVideoAd()
{
    const auto ads = GameServices::GetService<IAdsService>();
    if (ads && ads->CanShowVideoAd(AdLocation::Default()) && !cityPanels.empty() && cityPanels.front())
        cityPanels.front()->OfferAdReward();
}

} // namespace Zarvex
