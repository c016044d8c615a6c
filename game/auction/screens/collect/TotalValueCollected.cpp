/*
 * Prices each collected item as its signal arrives, and writes the running total into the label.
 */
#include "game/auction/screens/collect/TotalValueCollected.h"

#include "engine/widgets/Label.h"
#include "game/core/text/Text.h"
#include "game/economy/prices/ItemPriceCalculator.h"

namespace Zarvex {

void TotalValueCollected::OnEnable()
{
    ListenWhileEnabled<OnCollectItemSignal>(this, &TotalValueCollected::OnItemCollected);
}

Task<> TotalValueCollected::OnItemCollected(OnCollectItemSignal signal)
{
    const int price = co_await GameServices::GetService<IItemPriceCalculator>()->CalculateItemPrice(
        signal.Item.Id, ParseItemQualityState(signal.Item.State));
    // Added only after the wait, so finds whose prices are pending at the same time do not
    // overwrite each other's sums.
    totalValueCollected += price;
    Get<Label>()->SetText(MoneyText(totalValueCollected, MoneyStyle::WithCents));
}

} // namespace Zarvex
