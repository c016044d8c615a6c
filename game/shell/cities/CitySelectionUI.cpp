#include "game/shell/cities/CitySelectionUI.h"

#include "ads/mediation/service/IAdsService.h"

namespace Zarvex {

Task<> CitySelectionUI::Init()
{
    const auto progressionModel = GameServices::GetService<ProgressionModel>();
    const auto milestones = co_await progressionModel->GetCityMilestones();
    if (!milestones.empty() && !milestones.front().PlayerHasMinimumMoney)
        OfferVideoAd();

    int lastUnlocked = 0;
    for (int position = 0; position < cityPanels.size(); ++position) {
        if (position >= std::ssize(milestones)) {
            cityPanels[position]->InitAsComingSoon();
            continue;
        }

        const ProgressionModel::CityMilestone& milestone = milestones[std::size_t(position)];
        cityPanels[position]->Init(milestone);
        if (milestone.Unlocked)
            lastUnlocked = position;
    }

    progressionModel->ConsumeNewRank();
    snap.SetProperty("page", lastUnlocked);
}

void CitySelectionUI::OfferVideoAd()
{
    const auto ads = GameServices::GetService<IAdsService>();
    if (ads && ads->CanShowVideoAd(AdLocation::Default()))
        cityPanels.front()->OfferAdReward();
}

} // namespace Zarvex
