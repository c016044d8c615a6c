/*
 * Fills the card's widgets at once but only stores the animator triggers, which OnEnable fires
 * each time the card is enabled.
 */
#include "game/economy/chests/GachaRewardCard.h"

#include "game/core/config/ItemRepository.h"
#include "modules/localization/Localization.h"

namespace Zarvex::Gacha {

void GachaRewardCard::ShowCurrency(std::string trigger, std::string_view text)
{
    currentTrigger = std::move(trigger);
    // Without this, a currency shown after an item would replay that item's rarity.
    rarityTrigger.clear();
    currencyText->SetText(text);
}

void GachaRewardCard::SetupHasItem(const std::string& itemId)
{
    // The card is used for one reward after another, so an unknown item must not show the last one.
    const ItemConfig config = GameServices::GetService<IItemRepository>()->TryGetConfig(itemId).value_or(ItemConfig());
    currentTrigger = "CurrentPrizeItem";
    rarityTrigger = config.Rarity;
    item->SetImage(Image::Load(config.Thumbnail));
    // A translation under the item's id wins over the configured name.
    itemNameText->SetText(Localization::Contains(config.Id) ? Localization::Get(config.Id) : config.Name);
    // A rarity of "Rare" looks up "CategoryRareText"; none leaves the label empty.
    rarityText->SetText(config.Rarity.empty() ? "" : Localization::Get("Category" + config.Rarity + "Text"));
}

void GachaRewardCard::OnEnable()
{
    if (!currentTrigger.empty())
        animator->SetTrigger(currentTrigger);
    if (!rarityTrigger.empty())
        rarityAnimator->SetTrigger(rarityTrigger);
}

} // namespace Zarvex::Gacha
