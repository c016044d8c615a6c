/*
 * Opening hangs the item's prop, if there is one, under the box's "ItemType" child, then plays the
 * animation and turns off the collider that receives taps.
 */
#include "game/auction/yard/LotBox.h"

#include "engine/animation/Animator.h"
#include "engine/world/BoxCollider.h"
#include "game/core/audio/Sounds.h"

namespace Zarvex {

void LotBox::OpenBox(SceneObject item)
{
    if (item) {
        item.SetParent(Object().FindChild("ItemType"));
        item.SetLocalScale({1, 1, 1});
    }
    Get<Animator>()->SetTrigger("Open");
    Get<BoxCollider>()->SetEnabled(false);
    PlaySound("sfx_box_collect");
}

} // namespace Zarvex
