#pragma once

#include "game/core/backend/RequestErrors.h"
#include "game/core/player/ItemData.h"

#include <vector>

namespace Zarvex {

class IGameApiClient;

/// The items that the player has won and not yet sold.
class IInventoryModel {
public:
    virtual ~IInventoryModel() = default;

    /// Empty, after OnRequestFailure, when the backend cannot be reached.
    virtual Task<std::vector<ItemData>> GetInventoryItems() = 0;

    Event<const RequestFailureException&> OnRequestFailure;
};

/// Reads the backend's player record on every call; a stack stays one entry.
class InventoryModel final : public IInventoryModel, public std::enable_shared_from_this<InventoryModel> {
public:
    explicit InventoryModel(std::shared_ptr<IGameApiClient> client) : gameApiClient(std::move(client)) {}

    Task<std::vector<ItemData>> GetInventoryItems() override;

private:
    std::shared_ptr<IGameApiClient> gameApiClient;
};

} // namespace Zarvex
