#pragma once

#include "game/core/config/ConfigRecords.h"
#include "game/core/config/ConfigTable.h"

#include <optional>

namespace Zarvex {

/// Every item that the configuration has named in this run.
class IItemRepository {
public:
    virtual ~IItemRepository() = default;

    virtual void AddConfig(const ItemConfig& itemConfig) = 0;
    virtual bool HasConfig(const std::string& id) const = 0;
    /// Throws std::out_of_range for an unknown id.
    virtual ItemConfig GetConfig(const std::string& id) const = 0;
    virtual std::optional<ItemConfig> TryGetConfig(const std::string& id) const = 0;
    virtual std::vector<ItemConfig> GetAllConfigs() const = 0;
};

/// Keeps the items in memory.
class ItemRepository final : public IItemRepository {
public:
    void AddConfig(const ItemConfig& itemConfig) override { configs.Put(itemConfig.Id, itemConfig); }
    bool HasConfig(const std::string& id) const override { return configs.Find(id) != nullptr; }
    ItemConfig GetConfig(const std::string& id) const override;
    std::optional<ItemConfig> TryGetConfig(const std::string& id) const override;
    std::vector<ItemConfig> GetAllConfigs() const override { return configs.All(); }

private:
    ConfigTable<ItemConfig> configs;
};

} // namespace Zarvex
