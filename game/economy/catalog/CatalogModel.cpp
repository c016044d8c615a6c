/*
 * Builds the collection book from three sources: the item and category configuration, the player's
 * city milestones and the finds that the server has recorded. GetCatalogItems joins them into one
 * flat list of items, and FetchCatalog then sorts that list into categories and rarities and
 * counts the finds. The static helpers work on their arguments alone. Items without a city and
 * categories without items are logged and left out.
 */
#include "game/economy/catalog/CatalogModel.h"

#include "game/core/config/ItemRepository.h"

#include <algorithm>

namespace Lockerfray::Catalog {

static ItemQualityState ReadState(const std::string& text)
{
    using enum ItemQualityState;
    // A state may come as its name or as the digits of its value, so "3" reads as NEW.
    for (const ItemQualityState state : {OLD, WORN, NEW}) {
        if (text == NameOf(state) || text == std::to_string(int(state)))
            return state;
    }
    Log::Error("Failed to Parse Catalog Item State: {}", text);
    // An unknown state still belongs to a found item, so it gets the middle quality instead of
    // none.
    return WORN;
}

CatalogModel::CatalogModel()
    : itemRepository(GameServices::GetService<IItemRepository>()),
      progressionModel(GameServices::GetService<ProgressionModel>())
{
}

Task<> CatalogModel::FetchCatalog()
{
    // Cleared before the first co_await, so that nobody reads the old book during the wait. The
    // new one grows in a local list and is moved in whole at the end.
    categories.clear();
    const std::vector<CategoryConfig> configs = dao->GetCategoryConfigs();
    const std::vector<CatalogItem> items = co_await GetCatalogItems();

    std::vector<Category> fetched;
    for (const CategoryConfig& config : configs) {
        Category category{.Config = config, .ItemsPerRarity = GetItemsPerRarity(config.Id, items)};
        for (const auto& [rarity, group] : category.ItemsPerRarity) {
            category.NumberOfItems += int(group.size());
            category.UnlockedItems += int(std::ranges::count_if(group, &CatalogItem::Unlocked));
        }

        // CategoryButton divides by NumberOfItems, so an empty category must not get into the
        // book.
        if (category.NumberOfItems > 0)
            fetched.push_back(std::move(category));
        else
            Log::Error("Category {} does not have any item!", config.Id);
    }
    categories = std::move(fetched);
}

Task<std::vector<CatalogItem>> CatalogModel::GetCatalogItems()
{
    const auto catalogued = co_await dao->GetCatalogItems();
    const Milestones milestones = co_await progressionModel->GetCityMilestones();
    const std::set<std::string> available = GetAvailableItems(milestones);

    std::vector<CatalogItem> items;
    for (const ItemConfig& config : itemRepository->GetAllConfigs()) {
        CatalogItem item{.Config = config,
                         .Image = config.Thumbnail,
                         .Description = config.Name,
                         .Name = config.Name,
                         .Unlocked = catalogued.contains(config.Id),
                         .Available = available.contains(config.Id),
                         .CityToUnlock = GetCityToUnlockItem(milestones, config.Id)};
        if (item.Unlocked)
            item.ItemState = ReadState(catalogued.at(config.Id).State);

        // This applies to a found item as well: without a city it is missing from the book and
        // from the counts.
        if (item.CityToUnlock.empty())
            Log::Error("Item {} is not set to be unlocked by any city!", config.Id);
        else
            items.push_back(std::move(item));
    }
    co_return items;
}

RarityGroups CatalogModel::GetItemsPerRarity(const std::string& categoryId,
                                             const std::vector<CatalogItem>& catalogItems)
{
    RarityGroups groups;
    for (const CatalogItem& item : catalogItems) {
        if (item.Config.Category != categoryId)
            continue;
        // A linear search in a vector keeps the rarities in the order of first appearance, which a
        // map would lose.
        const auto group = std::ranges::find(groups, item.Config.Rarity, &RarityGroups::value_type::first);
        if (group == groups.end())
            groups.push_back({item.Config.Rarity, {item}});
        else
            group->second.push_back(item);
    }
    return groups;
}

std::set<std::string> CatalogModel::GetAvailableItems(const Milestones& cityMilestones)
{
    std::set<std::string> available;
    for (const auto& milestone : cityMilestones) {
        // Only unlocked cities count here, while GetCityToUnlockItem looks at locked ones too. If
        // an unlocked city offers a lamp and a locked one a chair, only the lamp is available, but
        // both have a city to name.
        if (milestone.Unlocked)
            available.insert(milestone.Config.AvailableItems.begin(), milestone.Config.AvailableItems.end());
    }
    return available;
}

std::string CatalogModel::GetCityToUnlockItem(const Milestones& cityMilestones, const std::string& itemId)
{
    for (const auto& milestone : cityMilestones) {
        if (std::ranges::count(milestone.Config.AvailableItems, itemId) > 0)
            return milestone.Config.Id;
    }
    return {};
}

} // namespace Lockerfray::Catalog
