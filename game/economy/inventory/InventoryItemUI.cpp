/*
 * Fills one inventory cell from an item's id and quality state and passes its clicks on. Init
 * stores both, looks up the config, waits for the price, then writes the labels and picture and
 * starts the two animator triggers. A click raises OnButtonClicked with the cell itself, so a
 * listener can read ItemId and ItemState from it.
 */
#include "game/economy/inventory/InventoryItemUI.h"

#include "engine/widgets/Button.h"
#include "game/core/audio/Sounds.h"
#include "game/core/config/ItemRepository.h"
#include "game/core/text/Text.h"
#include "game/economy/inventory/ItemLooks.h"
#include "game/economy/prices/ItemPriceCalculator.h"
#include "modules/localization/TextLocalize.h"

namespace Zarvex {

void InventoryItemUI::Awake()
{
    Get<Button>()->OnClick.Add(this, &InventoryItemUI::OnClickButton);
}

Task<> InventoryItemUI::Init(ItemData itemData)
{
    ItemId = itemData.Id;
    ItemState = itemData.State;
    const auto config = GameServices::GetService<IItemRepository>()->TryGetConfig(ItemId);
    if (!config) {
        Log::Error("Invalid Item Id! {}", ItemId);
        Object().Destroy();
        co_return;
    }

    const int price = co_await GameServices::GetService<IItemPriceCalculator>()->CalculateItemPrice(ItemId, ItemState);
    priceTxt->SetText(MoneyText(price));
    pawnTimerTxt->SetText(PawnTimerText(config->pawnTimerSeconds));
    thumbnailImage->SetImage(Image::Load(config->Thumbnail));
    // Neither trigger is awaited: an inactive cell would otherwise hold back the rarity text and
    // the end of Init.
    TriggerWhenEnabled(qualityAnimator, QualityTrigger(ItemState));
    TriggerWhenEnabled(rarityAnimator, config->Rarity);
    rarityText->Object().Get<TextLocalize>()->SetKey("Category" + config->Rarity + "Text");
}

std::string InventoryItemUI::PawnTimerText(double seconds)
{
    // 5400 / 3600 is 1.5, floored to "1h"; the remaining half hour is dropped.
    if (seconds >= 3600)
        return fmt::format("{}h", std::floor(seconds / 3600));
    if (seconds >= 60)
        return fmt::format("{}m", std::floor(seconds / 60));
    return fmt::format("{}s", std::floor(seconds));
}

void InventoryItemUI::OnClickButton()
{
    PlaySound(ButtonSound);
    OnButtonClicked.Raise(this);
}

} // namespace Zarvex
