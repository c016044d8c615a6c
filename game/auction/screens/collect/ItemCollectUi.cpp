#include "game/auction/screens/collect/ItemCollectUi.h"

#include "framework/timers/ConditionalAwaiter.h"
#include "game/core/config/ItemRepository.h"
#include "game/core/text/Text.h"
#include "game/economy/prices/ItemPriceCalculator.h"
#include "modules/localization/Localization.h"

namespace Zarvex {

Task<> ItemCollectUi::ConfigItem(Auction::ItemData item)
{
    const ItemQualityState state = ParseItemQualityState(item.State);
    const int price = co_await GameServices::GetService<IItemPriceCalculator>()->CalculateItemPrice(item.Id, state);

    const ItemConfig config = GameServices::GetService<IItemRepository>()->GetConfig(item.Id);
    itemNameLabel->SetText(Localization::GetAndFormat(config.Id, {}));
    itemEstimatedValue->SetText(MoneyText(price, MoneyStyle::Spaced));
    InitStarsAnimator(state);
    SetRarity(config.Rarity);
}

Task<> ItemCollectUi::InitStarsAnimator(ItemQualityState state)
{
    using enum ItemQualityState;
    co_await UntilEnabled(starsAnimator);
    starsAnimator->SetTrigger(state == OLD ? "Old" : state == WORN ? "Worn" : "New");
}

Task<> ItemCollectUi::SetRarity(std::string rarity)
{
    co_await UntilEnabled(rarityAnimator);
    co_await UntilEnabled(itemPriceAnimator);
    rarityAnimator->SetTrigger(rarity);
    rarityText->SetText(Localization::Get("Category" + rarity + "Text"));
    itemPriceAnimator->SetTrigger(rarity == "Rare" || rarity == "Epic" ? rarity : "Commun");
}

Task<> ItemCollectUi::UntilEnabled(QPointer<Animator> animator)
{
    co_await ConditionalAwaiter([animator] { return !animator || animator->IsActiveAndEnabled(); });
}

} // namespace Zarvex
