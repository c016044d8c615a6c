/*
 * Shows one category: its items in groups by rarity and a bar for the stars earned. CategoryUI
 * creates the groups anew for each category, each group creates its cells and adds up their stars,
 * and the sum of the groups fills the bar.
 */
#include "game/economy/catalog/CategoryUI.h"

#include "game/economy/catalog/CategoryItemUI.h"
#include "modules/localization/Localization.h"

#include <algorithm>

namespace Lockerfray::Catalog {

void CategoryRarityUI::Init(const std::string& rarity, const std::vector<CatalogItem>& catalogItems)
{
    rarityName->SetText(rarity);
    for (const CatalogItem& item : catalogItems) {
        CategoryItemButton* cell = Instantiate<CategoryItemButton>(cellTemplate, rarityContainerGroup);
        cell->Object().SetName(item.Config.Id);
        cell->InitItemButton(item);
        // Adds to the previous sum without resetting it, so a group is meant for one Init.
        stars += item.Stars();
    }
}

void CategoryUI::Awake()
{
    backButton->OnClick.Add(this, &CategoryUI::OnBackButtonClicked);
}

void CategoryUI::Init(const Category& category)
{
    categoryName->SetText(Localization::GetAndFormat(category.Config.LocaleName, {}));
    scrollRect->Clear();

    RarityGroups groups = category.ItemsPerRarity;
    // The largest group comes first, and equal ones keep their order: sizes 2, 5, 2 become 5, 2,
    // 2.
    std::ranges::stable_sort(groups, std::greater(), [](const auto& group) { return group.second.size(); });
    int stateAmount = 0;
    for (const auto& [rarity, items] : groups) {
        CategoryRarityUI* group = Instantiate<CategoryRarityUI>(groupTemplate, scrollRect->Content());
        group->Init(rarity, items);
        stateAmount += group->StateAmountPerRarity();
    }

    FillStarsProgressionBar(category, stateAmount);
    scrollRect->ScrollTo(0);
}

void CategoryUI::FillStarsProgressionBar(const Category& category, int stateAmount)
{
    // Full marks mean every item found as NEW, at 3 stars each. With 4 items, of which two are
    // found with 3 stars and 1, the bar reads 4/12.
    const int maximum = category.NumberOfItems * int(ItemQualityState::NEW);
    starsProgressionBar->SetValue(float(stateAmount) / float(maximum));
    starsProgressionBarAmount->SetText(fmt::format("{}/{}", stateAmount, maximum));
}

} // namespace Lockerfray::Catalog
