#pragma once

#include "game/core/backend/ApiRecords.h"
#include "game/economy/pawnshop/PawnShopRecords.h"

namespace Zarvex {

class IGameApiClient;
class IWebRequestWrapper;

/// The backend's pawn shop. A call fails with RequestFailureException when its exchange has an error, and with
/// std::runtime_error when its answer is not of the expected shape.
class IPawnShopClient {
public:
    virtual ~IPawnShopClient() = default;

    /// Yields only the new sales.
    virtual Task<PawnTimerStatusList> PawnItem(SaleBatch items) = 0;
    virtual Task<PawnTimerStatusList> GetPawnTimerStatus() = 0;
    virtual Task<IdQuantityPair> ClaimItem(std::string timerId) = 0;
    /// Yields the ids of the sales that were paid out.
    virtual Task<std::vector<std::string>> ClaimAllItems() = 0;
    virtual Task<PawnTimerStatusList> HurryPawnShopTimers() = 0;
};

namespace Networking {

/// Makes the pawn shop's calls through the game's API client.
class PawnShopClient final : public IPawnShopClient {
public:
    static constexpr auto PAWN_MULTIPLE_PATH = "/pawn/multiple";
    static constexpr auto PAWN_PATH = "/pawn";
    static constexpr auto TIMER_ID_REPLACE = "$timerId$";
    static constexpr auto PAWN_CLAIM_ITEM_PATH = "/pawn/$timerId$/actions/claim";

    explicit PawnShopClient(std::shared_ptr<IGameApiClient> apiClient) : client(std::move(apiClient)) {}

    Task<PawnTimerStatusList> PawnItem(SaleBatch items) override;
    Task<PawnTimerStatusList> GetPawnTimerStatus() override;
    Task<IdQuantityPair> ClaimItem(std::string timerId) override;
    Task<std::vector<std::string>> ClaimAllItems() override;
    Task<PawnTimerStatusList> HurryPawnShopTimers() override;

    static PawnTimerStatusList ParsePawnTimers(const IWebRequestWrapper& request);

private:
    std::shared_ptr<IGameApiClient> client;
};

} // namespace Networking
} // namespace Zarvex
