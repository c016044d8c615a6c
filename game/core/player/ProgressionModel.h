#pragma once

#include "game/core/Zarvex.h"
#include "game/core/config/ConfigRecords.h"

namespace Zarvex {

class IConfigDownloader;
class ICurrencyModel;

/// The player's trophies or rank have changed.
struct OnUpdateProgression : Signal {};
/// A city's card has played its reveal.
struct UnlockMilestoneAnimationFinished : Signal {};

/// How far the player has come through the cities, and what of that the lobby has yet to celebrate.
class ProgressionModel : public std::enable_shared_from_this<ProgressionModel> {
public:
    static constexpr auto EARNED_TROPHIES_KEY = "trophiesEarned";
    static constexpr auto NEW_RANK_KEY = "newRank";

    /// One city, as it stands for this player.
    struct CityMilestone {
        bool Unlocked = false;
        CityConfig Config;
        /// Its unlock has not been shown yet.
        bool ShouldReveal = false;
        int RequiredTrophies = 0;
        int RemainingTrophies = 0;
        /// The total that the next city requires; for the last city its own.
        int TrophiesToNextCity = 0;
        bool PlayerHasMinimumMoney = false;
        /// Beyond this city's requirement.
        int CollectedTrophies = 0;
    };

    ProgressionModel(std::shared_ptr<ICurrencyModel> currencies, std::shared_ptr<IConfigDownloader> configs);

    // These fail when the currencies cannot be read.
    Task<int> GetCurrentRank();
    Task<int> GetCurrentTrophies();
    Task<int> GetCurrentSC();
    /// In the order of the trophies that they require.
    Task<std::vector<CityMilestone>> GetCityMilestones();
    /// Empty until they have first been read.
    std::vector<CityMilestone> CachedCityMilestones() const { return cachedCityMilestones; }

    void SetTrophiesEarned(int playerTrophies);
    bool HasNewTrophies() const;
    int GetNewTrophies() const;
    void ConsumeTrophies();

    void SetNewRank(int rank);
    bool HasNewRank() const;
    /// -1 when there is none.
    int GetNewRank() const;
    void ConsumeNewRank();

private:
    std::shared_ptr<ICurrencyModel> currencyModel;
    std::shared_ptr<IConfigDownloader> configDownloader;
    std::vector<CityMilestone> cachedCityMilestones;
};

} // namespace Zarvex
