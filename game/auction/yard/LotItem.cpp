/*
 * Collecting chooses an animation by the item's rarity, then turns off the collider that receives
 * taps and plays the sound.
 */
#include "game/auction/yard/LotItem.h"

#include "engine/animation/Animator.h"
#include "engine/world/BoxCollider.h"
#include "game/core/audio/Sounds.h"
#include "game/core/config/ItemRepository.h"

namespace Zarvex {

void LotItem::Collect()
{
    const auto config = GameServices::GetService<IItemRepository>()->TryGetConfig(Item.Id);
    // "Rare" yields the trigger "CollectRare"; other rarities, and items without a config, use
    // plain "Collect".
    const bool isSpecial = config && (config->Rarity == "Rare" || config->Rarity == "Epic");
    Get<Animator>()->SetTrigger(isSpecial ? "Collect" + config->Rarity : "Collect");
    Get<BoxCollider>()->SetEnabled(false);
    PlaySound("sfx_item_collect_var");
}

} // namespace Zarvex
