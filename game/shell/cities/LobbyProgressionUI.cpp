/*
 * Draws the trophy bar and plays newly won trophies on it. Init loads the rank and milestones for
 * UpdateTrophies, which sets the bar to its state before the gain, shows the gain in the HUD and
 * then lets AnimateTrophySlider fill the bar. A rank-up plays in two parts, first the previous
 * city's bar and then the new city's. The trophies are consumed after the bar has moved, but the
 * new rank is not consumed here. A progression signal runs the whole path again, while a language
 * change rewrites just the texts.
 */
#include "game/shell/cities/LobbyProgressionUI.h"

#include "engine/animation/Tween.h"
#include "game/core/art/Content.h"
#include "game/core/flow/ILobby.h"
#include "game/core/text/Text.h"
#include "modules/localization/Localization.h"

namespace Zarvex {

void LobbyProgressionUI::Awake()
{
    Init();
    GameServices::GetService<SignalDispatcher>()->AddListener<OnUpdateProgression>(
        this, &LobbyProgressionUI::UpdateProgression);
    Localization::OnLocalizationLanguageChange().Add(this, &LobbyProgressionUI::ShowTexts);
}

Task<> LobbyProgressionUI::Init()
{
    trophiesSlider->SetInteractable(false);
    const auto progression = GameServices::GetService<ProgressionModel>();
    const int rank = co_await progression->GetCurrentRank();
    UpdateTrophies(co_await progression->GetCityMilestones(), rank);
}

Task<> LobbyProgressionUI::UpdateTrophies(std::vector<CityMilestone> milestones, int rank)
{
    if (milestones.empty())
        co_return;

    // A rank outside the list is held to its nearest end: with 5 cities, 9 becomes 4 and -3
    // becomes 0.
    const int cityRank = std::clamp(rank, 0, int(milestones.size()) - 1);
    const auto current = milestones.begin() + cityRank;
    nextCity = current + 1 == milestones.end() ? std::nullopt : std::optional(current[1]);

    const auto progression = GameServices::GetService<ProgressionModel>();
    const int gained = progression->GetNewTrophies();
    // The part of the gain that belongs to the previous city: 19 gained with 9 collected in the
    // new city leaves 10, so a previous bar filled to 40 starts at 30.
    const int gainedBeforeRankUp = gained - current->CollectedTrophies;
    // The test against cityRank rules out a rank that was clamped, and rank > 0 ensures that
    // current[-1] exists.
    const bool isRankUp = progression->HasNewRank() && rank > 0 && rank == cityRank;

    if (gained != 0) {
        if (isRankUp)
            SetupSliderAnimation(current[-1], cityRank - 1, gainedBeforeRankUp);
        else
            SetupSliderAnimation(*current, cityRank, gained);
        trophiesToHud.SetActive(true);
        trophiesToHud.GetInChildren<Label>()->SetText(std::to_string(gained));
        co_await Seconds(trophiesToHudAnimationTime);
    }

    if (isRankUp) {
        co_await AnimateTrophySlider(current[-1], cityRank - 1, gainedBeforeRankUp);
        Q_EMIT rankUpEvent();
    }
    // After a rank-up with 19 gained and 9 collected, the start would be -10 trophies, which
    // GetTrophySliderValue clamps to an empty bar.
    co_await AnimateTrophySlider(*current, cityRank, gained);
    progression->ConsumeTrophies();

    if (isRankUp) {
        co_await Seconds(openCitySelectionDelay);
        if (ILobby* lobby = ILobby::GetInstance())
            lobby->OpenProgressionScene();
    }
    trophiesToHud.SetActive(false);
}

Task<> LobbyProgressionUI::AnimateTrophySlider(CityMilestone milestone, int rank, int trophiesGained)
{
    SetupSliderAnimation(milestone, rank, trophiesGained);
    const float start = trophiesSlider->Value();
    const float end = GetTrophySliderValue(milestone, milestone.CollectedTrophies);
    // The time grows with the distance: from 0.75 to 1 at 1 second for the whole bar takes 0.25
    // seconds.
    co_await Tween::Value(this, start, end, std::abs(end - start) * sliderUpdateTime,
                          [this](double value) { trophiesSlider->SetValue(float(value)); });
}

void LobbyProgressionUI::SetupSliderAnimation(const CityMilestone& milestone, int rank, int trophiesGained)
{
    currentMilestoneLabel->SetText(getMilestoneString(rank));
    nextMilestoneLabel->SetText(getMilestoneString(rank + 1));
    trophiesSlider->SetValue(GetTrophySliderValue(milestone, milestone.CollectedTrophies - trophiesGained));

    shownCityId = milestone.Config.Id;
    cityPicture->SetImage(CityPicture(shownCityId));
    ShowTexts();

    isAtTop = milestone.TrophiesToNextCity <= milestone.RequiredTrophies;
    Q_EMIT isAtTopChanged();
}

void LobbyProgressionUI::ShowTexts()
{
    // A language change can arrive before the first milestones are loaded, when there is no city
    // to name yet.
    if (!shownCityId.empty())
        cityNameTxt->SetText(CityName(shownCityId));
    if (!nextCity)
        return;

    const auto fill = [](const QString& key, const std::string& value) {
        return ReplaceAll(Localization::Get(key.toStdString()), "VALUE", value);
    };
    gainTxt->SetText(fill(gain, std::to_string(nextCity->RemainingTrophies)));
    unlockCityTxt->SetText(fill(city, CityName(nextCity->Config.Id)));
}

float LobbyProgressionUI::GetTrophySliderValue(const CityMilestone& milestone, int trophies)
{
    const int span = milestone.TrophiesToNextCity - milestone.RequiredTrophies;
    return span <= 0 ? 1 : std::clamp(float(trophies) / float(span), 0.0f, 1.0f);
}

std::string LobbyProgressionUI::getMilestoneString(int rank) const
{
    // Ranks count from 0 and labels from 1, so rank 0 reads "1st" or "1".
    return useOrdinalmilestoneNumbers ? AddOrdinalString(rank + 1) : std::to_string(rank + 1);
}

std::string LobbyProgressionUI::AddOrdinalString(int number)
{
    if (number <= 0)
        return std::to_string(number);

    // Indexed by the last digit: 21 gives "st", while 11 to 13 are teens and a last digit of 4 to
    // 9 lies past the array, so both take "th".
    constexpr std::array suffixes{"th", "st", "nd", "rd"};
    const auto lastDigit = std::size_t(number % 10);
    const bool isTeen = number % 100 / 10 == 1;
    return std::to_string(number) + suffixes[isTeen || lastDigit >= suffixes.size() ? 0 : lastDigit];
}

} // namespace Zarvex
