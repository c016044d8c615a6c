/*
 * Fills a city's card from a milestone, starts an auction there and runs the rewarded video offer.
 * Init comes first, as it stores the city id that Play and the language listener use. A tap on the
 * offer leads through ShowVideoAd to OnVideoWatched, which either claims the reward and enables
 * the play button or goes back to waiting for another video in OfferNextVideo. The claim itself is
 * a free coroutine that touches no member of the card.
 */
#include "game/shell/cities/CityPanelUI.h"

#include "game/core/ads/IAdsService.h"
#include "game/core/art/Content.h"
#include "game/core/audio/Sounds.h"
#include "game/core/backend/GameApiClient.h"
#include "game/core/flow/ILobby.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/text/Text.h"
#include "modules/localization/Localization.h"

namespace Zarvex {

namespace {

/// Outlives the panel, so that the HUD shows the money also when the player has left the cities meanwhile.
Task<> ClaimAndAnnounceReward()
{
    co_await GameServices::GetService<GameApiClient>()->ClaimVideoAdReward();
    // The cached balance predates the claim, so it is dropped before the money is announced.
    GameServices::GetService<CurrencyModel>()->InvalidateCache();
    co_await AnnounceSoftCurrency();
}

// Zero goes without a sign: 22 gives "+22", -6 gives "-6" and 0 gives "0".
std::string WithSign(int number)
{
    return number == 0 ? "0" : fmt::format("{:+}", number);
}

// The label's own text is the template, so the placeholder is gone after the first call and a
// second value would find nothing to replace.
void FillValue(Label& label, const std::string& value)
{
    label.SetText(ReplaceAll(label.Text(), "{VALUE}", value));
}

} // namespace

void CityPanelUI::Init(const ProgressionModel::CityMilestone& milestone)
{
    cityId = milestone.Config.Id;
    playButton->OnClick.Add(this, &CityPanelUI::Play);
    if (adRewardedButton)
        adRewardedButton->OnClick.Add(this, &CityPanelUI::ShowVideoAd);
    Localization::OnLocalizationLanguageChange().Add(this, &CityPanelUI::ShowCityName);

    cityPicture->SetImage(CityPicture(cityId));
    ShowCityName();
    ShowTerms(milestone);
    ShowTrophyBar(milestone);

    if (!milestone.Unlocked)
        animator->SetTrigger("Locked");
    else if (milestone.ShouldReveal)
        Reveal();
}

void CityPanelUI::ShowCityName()
{
    for (Label* text : cityNameTexts)
        text->SetText(CityName(cityId));
}

void CityPanelUI::ShowTerms(const ProgressionModel::CityMilestone& milestone)
{
    minimumMoneyText->SetText(MoneyText(milestone.Config.MinimumMoney));
    FillValue(*trophyWinText, WithSign(milestone.Config.WinTrophies));
    FillValue(*trophyLossText, WithSign(milestone.Config.LoseTrophies));
    FillValue(*trophiesToUnlockText, std::to_string(milestone.RequiredTrophies));
    notEnoughMoneyWarning.SetActive(!milestone.PlayerHasMinimumMoney);
    playButton->SetInteractable(milestone.PlayerHasMinimumMoney);
}

void CityPanelUI::ShowTrophyBar(const ProgressionModel::CityMilestone& milestone)
{
    // The slider only displays progress, so the player must not drag it.
    trophiesSlider->SetInteractable(false);

    const int span = milestone.TrophiesToNextCity - milestone.RequiredTrophies;
    if (span <= 0) {
        currentTrophiesText->SetText(std::to_string(milestone.CollectedTrophies));
        trophiesSlider->SetValue(1);
        return;
    }

    // Holds the count to the length of the bar: with a span of 90, 10 trophies give "10/90", and
    // 95 would still give "90/90".
    const int shown = std::min(milestone.CollectedTrophies, span);
    currentTrophiesText->SetText(fmt::format("{}/{}", shown, span));
    trophiesSlider->SetValue(float(shown) / float(span));
}

Task<> CityPanelUI::Reveal()
{
    animator->SetTrigger("Locked");
    animator->SetTrigger("Opening");
    // The clip length is that of the current state, so the wait for LockedOpen has to come before
    // it is read.
    co_await Until([this] { return animator->CurrentState() == "LockedOpen"; });
    co_await Seconds(animator->CurrentClipLength());
    GameServices::GetService<SignalDispatcher>()->Dispatch(UnlockMilestoneAnimationFinished{});
}

void CityPanelUI::Play()
{
    PlaySound(ButtonSound);
    if (ILobby* lobby = ILobby::GetInstance())
        lobby->InitAuction(cityId, false);
}

void CityPanelUI::ShowVideoAd()
{
    // The offer goes away before the video starts; a video without a reward brings it back through
    // OfferNextVideo.
    HideAdRewardOffer();
    GameServices::GetService<IAdsService>()->ShowRewardedVideo(
        AdLocation::Default(), Guard([this](bool rewarded) { OnVideoWatched(rewarded); }));
}

Task<> CityPanelUI::OfferNextVideo()
{
    // The last video is spent, and a player without money never passes the start flow that would ask for another.
    const auto ads = GameServices::GetService<IAdsService>();
    ads->RequestVideoAd(AdLocation::Default());
    OfferAdReward();
    // The offer is visible at once, but its button stays disabled until a video can be shown.
    adRewardedButton->SetInteractable(false);
    co_await Until([ads] { return ads->CanShowVideoAd(AdLocation::Default()); });
    adRewardedButton->SetInteractable(true);
}

Task<> CityPanelUI::OnVideoWatched(bool rewarded)
{
    // The video is used up either way, and the next offer needs one.
    GameServices::GetService<IAdsService>()->RequestVideoAd(AdLocation::Default());
    if (!rewarded) {
        // Not awaited, so this call ends while the wait for the next video goes on.
        OfferNextVideo();
        co_return;
    }

    co_await ClaimAndAnnounceReward();
    playButton->SetInteractable(true);
}

} // namespace Zarvex
