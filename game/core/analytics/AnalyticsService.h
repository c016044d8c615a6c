#pragma once

#include "game/core/Zarvex.h"
#include "game/core/analytics/MatchReport.h"

#include <array>

namespace Zarvex {

class CurrencyModel;
class ProgressionModel;

/// Reports the player's matches, screens and standing.
class AnalyticsService : public Owner, public std::enable_shared_from_this<AnalyticsService> {
public:
    explicit AnalyticsService(std::shared_ptr<ProgressionModel> progression);

    void SetExperimentUserProperty();
    void UpdateNumberOfDaysPlayedProperty();
    void IncrementAuctionsPlayed();
    void IncrementLockersBought(int amount);
    Task<> UpdateCurrencyUserProperties(std::shared_ptr<CurrencyModel> currencyModel);
    void UpdateCurrentScreen(const std::string& screenName);

    // These fail with std::out_of_range for a city that the configuration lacks.
    void LogMatchRequest(const std::string& cityId);
    void LogMatchStarted(const MatchReport& match);
    Task<> LogMatchFinished(MatchReport match);
    void LogSkipCollect(int lot);

    // Only the first of these two in a run is sent.
    void logLoadToHub() { LogTimeToLoadGame("hub screen"); }
    void logLoadToReconnect() { LogTimeToLoadGame("reconnect"); }
    void StartRouterFlow() { startRouterFlowTime = Time::Unscaled(); }
    /// Seconds since StartRouterFlow.
    double TimeSinceConnectionStart() const { return Time::Unscaled() - startRouterFlowTime; }

    void LogPowerUpPopupChoices(int value);

private:
    void LogTimeToLoadGame(const std::string& location);

    std::shared_ptr<ProgressionModel> progressionModel;
    bool loggedStartingTime = false;
    std::string cachedCityId;
    double startRouterFlowTime = 0;
    /// The current screen and the two before it.
    std::array<std::string, 3> screens;
    int collectSkippedAmount = 0;
    int lastCollectSkipped = -1;
};

} // namespace Zarvex
