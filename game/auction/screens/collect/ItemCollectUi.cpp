/*
 * Fills a card from an item: it waits for the price, looks up the item's config, then sets the
 * texts and starts the animators for quality, rarity and price.
 */
#include "game/auction/screens/collect/ItemCollectUi.h"

#include "game/core/config/ItemRepository.h"
#include "game/core/text/Text.h"
#include "game/economy/inventory/ItemLooks.h"
#include "game/economy/prices/ItemPriceCalculator.h"
#include "modules/localization/Localization.h"

namespace Zarvex {

Task<> ItemCollectUi::ConfigItem(Auction::ItemData item)
{
    const ItemQualityState state = ParseItemQualityState(item.State);
    // Nothing on the card is set until the price is there, so name, value and animations appear
    // together.
    const int price = co_await GameServices::GetService<IItemPriceCalculator>()->CalculateItemPrice(item.Id, state);

    const ItemConfig config = GameServices::GetService<IItemRepository>()->GetConfig(item.Id);
    itemNameLabel->SetText(Localization::GetAndFormat(config.Id, {}));
    itemEstimatedValue->SetText(MoneyText(price, MoneyStyle::Spaced));
    TriggerWhenEnabled(starsAnimator, QualityTrigger(state));

    const std::string& rarity = config.Rarity;
    TriggerWhenEnabled(rarityAnimator, rarity);
    // The key is built from the rarity: Rare looks up CategoryRareText. A new rarity needs a text
    // under such a key.
    rarityText->SetText(Localization::Get("Category" + rarity + "Text"));
    // Only Rare and Epic have a price animation of their own; every other rarity falls back to
    // Commun.
    TriggerWhenEnabled(itemPriceAnimator, rarity == "Rare" || rarity == "Epic" ? rarity : "Commun");
}

} // namespace Zarvex
