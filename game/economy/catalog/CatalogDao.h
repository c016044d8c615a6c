#pragma once

#include "game/core/Zarvex.h"
#include "game/core/config/ConfigRecords.h"

#include <map>

namespace Zarvex::Catalog {

/// The backend's record of the items that a player has found.
class CatalogApiClient {
public:
    static constexpr auto CATALOG_GET = "/catalog/{playerid}";
    static constexpr auto PLAYER_ID_REPLACE_PATTERN = "{playerid}";

    struct ItemStatePair {
        std::string itemId;
        std::string itemState;
    };

    /// None for an unreadable answer; fails with RequestFailureException when the exchange has an error.
    static Task<std::optional<std::vector<ItemStatePair>>> GetCatalogedItems(std::string gameUserId);
};

} // namespace Zarvex::Catalog

namespace Lockerfray::Catalog {

/// An item that the player has found, in the state that the server has recorded.
struct CatalogItemEntry {
    std::string ItemId;
    std::string CategoryId;
    std::string State;
};

/// What the collection book is built from.
class ICatalogDao {
public:
    virtual ~ICatalogDao() = default;

    /// By item id, without the items that the configuration lacks.
    virtual Task<std::map<std::string, CatalogItemEntry>> GetCatalogItems() = 0;
    virtual std::vector<CategoryConfig> GetCategoryConfigs() const = 0;
};

/// Keeps asking the server until it answers.
class CatalogDao final : public ICatalogDao {
public:
    Task<std::map<std::string, CatalogItemEntry>> GetCatalogItems() override;
    std::vector<CategoryConfig> GetCategoryConfigs() const override;
};

} // namespace Lockerfray::Catalog
