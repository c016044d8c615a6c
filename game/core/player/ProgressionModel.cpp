/*
 * Joins the player's currency amounts with the milestone and city configs into one row per city,
 * and keeps earned trophies and a new rank in the player preferences until they are consumed.
 * Building the rows only reads the pending rank; ConsumeNewRank deletes it. A failed read of the
 * amounts ends the call before the cached rows are replaced.
 */
#include "game/core/player/ProgressionModel.h"

#include "framework/storage/VNPlayerPrefs.h"
#include "game/core/config/ConfigDownloader.h"
#include "game/core/player/CurrencyModel.h"

namespace Zarvex {
namespace {

/// How far one amount lies above another, whatever the server made of the two.
int Excess(int amount, int over)
{
    // The subtraction runs in 64 bits because two extreme ints can differ by more than an int
    // holds. 150 over 100 gives 50; 100 over 150 gives 0, not -50.
    return int(std::clamp<std::int64_t>(std::int64_t(amount) - over, 0, std::numeric_limits<int>::max()));
}

void LinkToNextCities(std::vector<ProgressionModel::CityMilestone>& cities)
{
    // Needs the cities sorted by trophies. The last one is left out and keeps its own requirement
    // and an uncapped surplus. With 150 trophies and cities at 0, 100 and 300, the first city's
    // 150 is cut to 100.
    for (std::size_t i = 0; i + 1 < cities.size(); ++i) {
        cities[i].TrophiesToNextCity = cities[i + 1].RequiredTrophies;
        cities[i].CollectedTrophies = std::min(cities[i].TrophiesToNextCity, cities[i].CollectedTrophies);
    }
}

} // namespace

ProgressionModel::ProgressionModel(std::shared_ptr<ICurrencyModel> currencies,
                                   std::shared_ptr<IConfigDownloader> configs)
    : currencyModel(std::move(currencies)), configDownloader(std::move(configs))
{
}

Task<int> ProgressionModel::GetCurrentRank()
{
    co_return (co_await currencyModel->Require()).Rank;
}

Task<int> ProgressionModel::GetCurrentTrophies()
{
    co_return (co_await currencyModel->Require()).Trophies;
}

Task<int> ProgressionModel::GetCurrentSC()
{
    co_return (co_await currencyModel->Require()).SoftCurrency;
}

Task<std::vector<ProgressionModel::CityMilestone>> ProgressionModel::GetCityMilestones()
{
    const CurrencyAmounts amounts = co_await currencyModel->Require();
    const int newRank = GetNewRank();
    const auto cities = configDownloader->GetCitiesConfig();
    auto milestones = configDownloader->GetMilestonesConfig();
    // Sorts a local copy; the positions below and the links between cities rely on this order.
    std::ranges::stable_sort(milestones, {}, &MilestonesConfig::Trophies);

    std::vector<CityMilestone> result;
    for (int position = 0; position < std::ssize(milestones); ++position) {
        const MilestonesConfig& milestone = milestones[position];
        const auto city = cities.find(milestone.UnlockedCity);
        // A milestone whose city has no config gives no row but still uses up its position, so the
        // new rank is matched against all milestones, not against the rows.
        if (city == cities.end())
            continue;

        result.push_back({.Unlocked = amounts.Rank >= milestone.Rank,
                          .Config = city->second,
                          .ShouldReveal = position == newRank,
                          .RequiredTrophies = milestone.Trophies,
                          .RemainingTrophies = Excess(milestone.Trophies, amounts.Trophies),
                          .TrophiesToNextCity = milestone.Trophies,
                          .PlayerHasMinimumMoney = amounts.SoftCurrency >= city->second.MinimumMoney,
                          .CollectedTrophies = Excess(amounts.Trophies, milestone.Trophies)});
    }
    LinkToNextCities(result);

    cachedCityMilestones = result;
    co_return result;
}

void ProgressionModel::SetTrophiesEarned(int playerTrophies)
{
    // Replaces a pending amount instead of adding to it: 15 and then -2 leaves -2.
    VNPlayerPrefs::Set(EARNED_TROPHIES_KEY, playerTrophies);
}

bool ProgressionModel::HasNewTrophies() const
{
    // Tells a stored 0 from no value at all, which GetNewTrophies reports alike.
    return VNPlayerPrefs::HasKey(EARNED_TROPHIES_KEY);
}

int ProgressionModel::GetNewTrophies() const
{
    return VNPlayerPrefs::Read(EARNED_TROPHIES_KEY, 0);
}

void ProgressionModel::ConsumeTrophies()
{
    VNPlayerPrefs::DeleteValue(EARNED_TROPHIES_KEY);
}

void ProgressionModel::SetNewRank(int rank)
{
    VNPlayerPrefs::Set(NEW_RANK_KEY, rank);
}

bool ProgressionModel::HasNewRank() const
{
    return VNPlayerPrefs::HasKey(NEW_RANK_KEY);
}

int ProgressionModel::GetNewRank() const
{
    return VNPlayerPrefs::Read(NEW_RANK_KEY, -1);
}

void ProgressionModel::ConsumeNewRank()
{
    if (HasNewRank())
        VNPlayerPrefs::DeleteValue(NEW_RANK_KEY);
}

} // namespace Zarvex
