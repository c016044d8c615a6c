#pragma once

#include "game/core/config/ConfigRecords.h"
#include "game/core/config/ConfigTable.h"

namespace Lockerfray::Catalog {

/// The chapters of the collection book, in the order in which their ids first came.
class ICategoryConfigRepository {
public:
    virtual ~ICategoryConfigRepository() = default;

    virtual void AddConfig(const CategoryConfig& itemConfig) = 0;
    virtual bool HasConfig(const std::string& id) const = 0;
    /// Throws std::out_of_range for an unknown id.
    virtual CategoryConfig GetConfig(const std::string& id) const = 0;
    virtual std::vector<CategoryConfig> GetAllConfigs() const = 0;
};

/// Keeps the chapters in memory.
class CategoryConfigRepository final : public ICategoryConfigRepository {
public:
    void AddConfig(const CategoryConfig& itemConfig) override { configs.Put(itemConfig.Id, itemConfig); }
    bool HasConfig(const std::string& id) const override { return configs.Find(id) != nullptr; }
    std::vector<CategoryConfig> GetAllConfigs() const override { return configs.All(); }

    CategoryConfig GetConfig(const std::string& id) const override
    {
        return HasConfig(id) ? *configs.Find(id) : throw std::out_of_range("There is no category " + id);
    }

private:
    ConfigTable<CategoryConfig> configs;
};

} // namespace Lockerfray::Catalog
