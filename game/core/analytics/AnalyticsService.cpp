/*
 * Turns game events into analytics events and user properties. Running totals live in the player
 * preferences and survive a restart, while the screen history, the requested city and the count of
 * skipped collects live in the service. A match passes through in order: the request remembers its
 * city, the start reports it, skipped collects are counted along the way, and the finish sends
 * that count and resets it. City details come from the downloaded configuration, and ranks and
 * trophies from the progression model.
 */
#include "game/core/analytics/AnalyticsService.h"

#include "framework/storage/VNPlayerPrefs.h"
#include "game/core/art/Content.h"
#include "game/core/config/ConfigDownloader.h"
#include "game/core/player/CharacterModel.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/player/ProgressionModel.h"
#include "game/core/text/Text.h"
#include "modules/VNApp.h"
#include "modules/analytics/VNAnalytics.h"
#include "modules/remoteconfig/IRemoteConfig.h"

namespace Zarvex {
namespace {

constexpr auto DaysPlayedKey = "NUMBER_OF_DAYS_PLAYED";
constexpr auto LastDayPlayedKey = "LAST_DAY_PLAYED";
constexpr int ExperimentCount = 4;

void Send(const std::string& event, const AnalyticsParameters& parameters)
{
    VNAnalytics::Instance()->SendEvent(event, parameters);
}

template <class Value>
void SetProperty(const std::string& name, const Value& value)
{
    VNAnalytics::Instance()->SetUserProperty(name, fmt::to_string(value));
}

// Sends the new total and not the amount: with 4 stored and an amount of 1, the property becomes 5
// and 5 is stored. A missing key counts as 0.
void AddToTotal(const std::string& key, const std::string& property, int amount)
{
    const int total = VNPlayerPrefs::Read(key, 0) + amount;
    SetProperty(property, total);
    VNPlayerPrefs::Set(key, total);
}

CityConfig City(const std::string& cityId)
{
    const auto cities = GameServices::GetService<IConfigDownloader>()->GetCitiesConfig();
    if (!cities.contains(cityId))
        throw std::out_of_range("The configuration has no city \"" + cityId + "\"");
    return cities.at(cityId);
}

std::string PickedCharacter()
{
    return CharacterName(GameServices::GetService<CharacterModel>()->GetSelectedCharacter());
}

double SecondsSince(DateTime start)
{
    return std::chrono::duration<double>(Time::UtcNow() - start).count();
}

std::string NextMilestoneTrophies(int rank)
{
    const auto milestones = GameServices::GetService<IConfigDownloader>()->GetMilestonesConfig();
    // The rank is an index into the milestones. With three of them, rank 1 gives the trophies of
    // the last, while rank 2 has no successor and gives "?", as does a negative rank.
    return rank >= 0 && rank < std::ssize(milestones) - 1 ? std::to_string(milestones[rank + 1].Trophies) : "?";
}

/// The sums over the lots that the player has won.
struct Winnings {
    explicit Winnings(const MatchReport& match)
    {
        for (const MatchReport::Lot& lot : match.lots) {
            if (lot.ownerId != match.localPlayerId)
                continue;
            ++lots;
            cashPaid += lot.bidValue;
            cashValue += lot.price;
            items += lot.itemCount;
        }
    }

    int lots = 0;
    std::int64_t cashPaid = 0;
    std::int64_t cashValue = 0;
    std::int64_t items = 0;
};

} // namespace

AnalyticsService::AnalyticsService(std::shared_ptr<ProgressionModel> progression)
    : progressionModel(std::move(progression))
{
    SetExperimentUserProperty();
}

void AnalyticsService::SetExperimentUserProperty()
{
    for (int experiment = 1; experiment <= ExperimentCount; ++experiment) {
        const std::string key = fmt::format("experiment_{}", experiment);
        const std::string value = VNApp::RemoteConfig()->GetValue(key);
        // A packaged default comes in quotes.
        const std::string bareValue = ReplaceAll(value, "\"", "");
        // A value that is blank or reads "empty", with or without quotes, leaves the property
        // unset. Anything else is sent as it came, quotes included.
        if (!bareValue.empty() && bareValue != "empty")
            SetProperty(key, value);
    }
}

void AnalyticsService::UpdateNumberOfDaysPlayedProperty()
{
    // Rounding down to midnight UTC makes all times of one day equal. Sessions at 23:50 and 00:10
    // UTC count as two days, even though they are twenty minutes apart.
    const DateTime today = std::chrono::floor<std::chrono::days>(Time::UtcNow());
    if (VNPlayerPrefs::HasKey(DaysPlayedKey) && VNPlayerPrefs::Read(LastDayPlayedKey, DateTime()) == today)
        return;

    AddToTotal(DaysPlayedKey, "days_played", 1);
    VNPlayerPrefs::Set(LastDayPlayedKey, today);
}

void AnalyticsService::IncrementAuctionsPlayed()
{
    AddToTotal("AUCTIONS_PLAYED", "auctions_played_total", 1);
}

void AnalyticsService::IncrementLockersBought(int amount)
{
    AddToTotal("LOCKERS_BOUGHT", "lockers_bought_total", amount);
}

Task<> AnalyticsService::UpdateCurrencyUserProperties(std::shared_ptr<CurrencyModel> currencyModel)
{
    // Without cached amounts the method ends here, before Require is called, and no property is
    // sent.
    if (!currencyModel->HasCachedAmounts())
        co_return;

    const CurrencyAmounts amounts = co_await currencyModel->Require();
    const auto milestones = co_await progressionModel->GetCityMilestones();

    SetProperty("trophies_total", amounts.Trophies);
    // The rank indexes the milestones, so one outside the list skips this property while the
    // others are still sent.
    if (amounts.Rank >= 0 && amounts.Rank < std::ssize(milestones))
        SetProperty("max_arena_unlocked", milestones[amounts.Rank].Config.Id);
    SetProperty("current_wallet_sc", amounts.SoftCurrency);

    if (progressionModel->HasNewRank())
        Send("arena_unlocked", {{"arena_number", amounts.Rank}});
}

void AnalyticsService::UpdateCurrentScreen(const std::string& screenName)
{
    // The new array is complete before it replaces the old one, so the entries on the right are
    // still the previous ones. Opening D after A, B and C, with C the latest, gives D, C, B.
    screens = {screenName, screens[0], screens[1]};
    SetProperty("screen_current", screens[0]);
    SetProperty("screen_previous1", screens[1]);
    SetProperty("screen_previous2", screens[2]);
    VNAnalytics::Instance()->SetScreen(screenName);
}

void AnalyticsService::LogMatchRequest(const std::string& cityId)
{
    const CityConfig city = City(cityId);
    Send("match_request",
         {{"arena", city.Id}, {"entry_fee", city.MinimumMoney}, {"character_picked", PickedCharacter()}});
    // Stored only after City has accepted the id, so an unknown city never gets this far and the
    // previous one stays in place.
    cachedCityId = cityId;
}

void AnalyticsService::LogMatchStarted(const MatchReport& match)
{
    // An auction that was rejoined after a restart has seen no request.
    const CityConfig city = City(cachedCityId.empty() ? match.cityId : cachedCityId);
    Send("match_started", {{"arena", city.Id},
                           {"session_id", match.sessionId},
                           {"room_id", match.roomId},
                           {"entry_fee", city.MinimumMoney},
                           {"matchmaking_time", SecondsSince(match.startTime)},
                           {"number_of_lockers", match.lots.size()},
                           {"character_picked", PickedCharacter()}});
}

// The report is taken by value because the coroutine suspends below, and a reference might outlive
// the caller's report.
Task<> AnalyticsService::LogMatchFinished(MatchReport match)
{
    const CityConfig city = City(match.cityId);
    const int trophies = co_await progressionModel->GetCurrentTrophies();
    const int rank = co_await progressionModel->GetCurrentRank();

    const auto own = std::ranges::find(match.results, match.localPlayerId, &MatchReport::Result::playerId);
    if (own == match.results.end())
        throw std::out_of_range("The auction's results have no line for the player");

    // Only strictly higher profits count as ahead, so ties share a place. With profits of 300,
    // 200, 200 and 50, both players at 200 finish second and the one at 50 finishes fourth.
    const auto playersAhead =
        std::ranges::count_if(match.results, [&](const auto& other) { return other.profit > own->profit; });
    const Winnings won(match);
    // The count is read and reset only after the checks above, so a report that fails there leaves
    // it untouched. Resetting the last lot as well lets the next match count a skip on a lot of
    // the same number.
    const int collectsSkipped = std::exchange(collectSkippedAmount, 0);
    lastCollectSkipped = -1;

    // The trophy field joins two numbers: 120 trophies with the next milestone at 200 are sent as
    // "120|200", or as "120|?" when no milestone follows.
    Send("match_finished", {{"arena", city.Id},
                            {"session_id", match.sessionId},
                            {"room_id", match.roomId},
                            {"current_arena_trophies", fmt::format("{}|{}", trophies, NextMilestoneTrophies(rank))},
                            {"trophy_ammount", own->trophies},
                            {"entry_fee", city.MinimumMoney},
                            {"lockers_purchased", won.lots},
                            {"number_of_lockers", match.lots.size()},
                            {"profit_ammount", own->profit},
                            {"total_cash_paid", won.cashPaid},
                            {"total_cash_value", won.cashValue},
                            {"number_of_items", won.items},
                            {"final_position", playersAhead + 1},
                            {"auction_duration", SecondsSince(match.startTime)},
                            {"collect_skipped", collectsSkipped},
                            {"character_picked", PickedCharacter()}});
}

void AnalyticsService::LogSkipCollect(int lot)
{
    // Repeated calls for the same lot count once, as long as no other lot comes between. Lots 2,
    // 2, 3 add two to the count.
    if (std::exchange(lastCollectSkipped, lot) != lot)
        ++collectSkippedAmount;
}

void AnalyticsService::LogTimeToLoadGame(const std::string& location)
{
    // The flag is set by the first call whatever its location, so later calls in the same run send
    // nothing.
    if (!std::exchange(loggedStartingTime, true))
        Send("time_to_load_game", {{"time", Time::Unscaled()}, {"location", location}});
}

void AnalyticsService::LogPowerUpPopupChoices(int value)
{
    constexpr std::array Options{"no_powerups", "yes_powerups_no_notification", "yes_powerups_yes_notification"};
    // The value is an index into the options: 1 sends "yes_powerups_no_notification", and anything
    // outside 0 to 2 sends "none".
    Send("powerups_popup", {{"option", value >= 0 && value < std::ssize(Options) ? Options[value] : "none"}});
}

} // namespace Zarvex
