#pragma once

#include "game/core/backend/ApiRecords.h"
#include "game/core/backend/RequestErrors.h"
#include "game/core/backend/WebRequestWrapper.h"

namespace Zarvex {

/// The game's backend. Every call may fail with RequiredUpdateException or ServerMaintenanceException.
class IGameApiClient {
public:
    virtual ~IGameApiClient() = default;

    // These fail with RequestFailureException when the exchange has an error.
    virtual Task<ProfileInfo> GetProfileInfo() = 0;
    virtual Task<bool> PostProfileInfo(std::string name, std::optional<std::string> pictureUrl) = 0;
    virtual Task<InventoryItemList> GetInventoryItems() = 0;
    /// Null when the answer holds no document.
    virtual Task<Json> GetConfigJson() = 0;

    /// A claim that cannot be delivered is noted for the game flow, to which it sends the player; it does not fail.
    virtual Task<> ClaimVideoAdReward() = 0;

    // These yield the finished exchange whatever its status. Escape the ids in a path with Http::Escape.
    virtual Task<std::shared_ptr<IWebRequestWrapper>> PostRequest(std::string partialEndpoint, std::string body) = 0;
    virtual Task<std::shared_ptr<IWebRequestWrapper>> GetRequest(std::string partialEndpoint) = 0;
};

/// The REST client of the backend, registered under its own type.
class GameApiClient : public IGameApiClient, public std::enable_shared_from_this<GameApiClient> {
public:
    static constexpr auto PROFILE_PATH = "/profile";
    static constexpr auto REWARDED_ADS_PATH = "/ads/rewarded";
    static constexpr auto MY_PROFILE_PATH = "/me";
    static constexpr auto CONFIGS_PATH = "/configs";
    static constexpr int GetTimeoutSeconds = 15;
    static constexpr int PostTimeoutSeconds = 30;

    /// With a key, which only QA tools have, the administrative calls are allowed.
    explicit GameApiClient(std::string accountKey = {}) : serviceAccountKey(std::move(accountKey)) {}

    Task<ProfileInfo> GetProfileInfo() override;
    Task<bool> PostProfileInfo(std::string name, std::optional<std::string> pictureUrl) override;
    Task<InventoryItemList> GetInventoryItems() override;
    Task<Json> GetConfigJson() override;
    Task<> ClaimVideoAdReward() override;
    Task<std::shared_ptr<IWebRequestWrapper>> PostRequest(std::string partialEndpoint, std::string body) override;
    Task<std::shared_ptr<IWebRequestWrapper>> GetRequest(std::string partialEndpoint) override;

    /// The text of the player record.
    Task<std::string> GetProfile();
    /// Sends the noted claim again. One that the server refuses is given up, so that it cannot hold the player back.
    Task<> RetryVideoAdReward();

    virtual Task<> SetRequestHeader();
    /// Dispatches the signal and throws the exception of an answer that demands an update or reports maintenance.
    static void ValidateRequest(const IWebRequestWrapper& request);
    static std::string GenerateApiURL(std::string_view path);
    void OnRequestFailure(const RequestFailureException& obj);

private:
    Task<> SendAdRewardClaim();
    Task<> DeliverAdRewardClaim(bool isRetry);

    std::string serviceAccountKey;
    HttpHeaders defaultHeader;
};

/// The body of a successful exchange; throws RequestFailureException for any other.
std::string ReadAnswer(const IWebRequestWrapper& request);
/// The same, after the matching one of two GameApiAnalytics events.
std::string ReadAnswer(const IWebRequestWrapper& request, void (*logSuccess)(),
                       void (*logFailure)(const IWebRequestWrapper&));

} // namespace Zarvex
