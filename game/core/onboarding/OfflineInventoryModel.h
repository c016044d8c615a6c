#pragma once

#include "game/core/player/InventoryModel.h"

#include <optional>

namespace Zarvex {

/// One line of the tutorial's inventory.
struct OfflineInventoryItem {
    std::string itemId;
    int quantity = 0;
    ItemQualityState state = ItemQualityState::WORN;
};

/// The tutorial's inventory, with one entry for each unit. It is empty until it has first been read.
class OfflineInventoryModel final : public IInventoryModel, public std::enable_shared_from_this<OfflineInventoryModel> {
public:
    explicit OfflineInventoryModel(std::vector<OfflineInventoryItem> items) : inventoryItems(std::move(items)) {}

    Task<std::vector<ItemData>> GetInventoryItems() override;
    /// Removes one unit, if there is one.
    void RemoveItem(const std::string& itemId, ItemQualityState state);
    int InventoryItemCount() const { return itemsData ? int(itemsData->size()) : 0; }

private:
    std::vector<OfflineInventoryItem> inventoryItems;
    std::optional<std::vector<ItemData>> itemsData;
};

} // namespace Zarvex
