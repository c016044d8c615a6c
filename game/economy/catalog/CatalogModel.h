#pragma once

#include "game/core/player/ItemData.h"
#include "game/core/player/ProgressionModel.h"
#include "game/economy/catalog/CatalogDao.h"

#include <set>

namespace Zarvex {
class IItemRepository;
} // namespace Zarvex

namespace Lockerfray::Catalog {

/// One item of the collection book.
struct CatalogItem {
    /// From 1 to 3 by the quality in which it was found, and 0 until then.
    int Stars() const { return ItemState ? int(*ItemState) : 0; }

    ItemConfig Config;
    std::optional<ItemQualityState> ItemState;
    std::string Image;
    std::string Description;
    std::string Name;
    /// The player has found it.
    bool Unlocked = false;
    /// One of the player's cities offers it.
    bool Available = false;
    /// The first city that offers it.
    std::string CityToUnlock;
};

/// Rarities with their items, in the order in which they were first met.
using RarityGroups = std::vector<std::pair<std::string, std::vector<CatalogItem>>>;

/// A chapter of the collection book; it has at least one item.
struct Category {
    CategoryConfig Config;
    int UnlockedItems = 0;
    int NumberOfItems = 0;
    RarityGroups ItemsPerRarity;
};

/// Joins the configuration, the player's cities and their finds into the collection book.
class CatalogModel : public std::enable_shared_from_this<CatalogModel> {
public:
    using Milestones = std::vector<ProgressionModel::CityMilestone>;

    CatalogModel();

    /// Rebuilds the book, which is empty meanwhile. It waits for as long as the server takes to come back.
    Task<> FetchCatalog();
    std::vector<Category> GetCategories() const { return categories; }
    /// Without the items that no city offers.
    Task<std::vector<CatalogItem>> GetCatalogItems();

    static RarityGroups GetItemsPerRarity(const std::string& categoryId, const std::vector<CatalogItem>& catalogItems);
    static std::set<std::string> GetAvailableItems(const Milestones& cityMilestones);
    /// Empty when no city offers the item.
    static std::string GetCityToUnlockItem(const Milestones& cityMilestones, const std::string& itemId);

private:
    std::unique_ptr<ICatalogDao> dao = std::make_unique<CatalogDao>();
    std::shared_ptr<IItemRepository> itemRepository;
    std::shared_ptr<ProgressionModel> progressionModel;
    std::vector<Category> categories;
};

} // namespace Lockerfray::Catalog
