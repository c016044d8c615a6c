/*
 * Connects the click of the button on the same object to removing the PawnShopUI scene and playing
 * the button sound.
 */
#include "game/economy/pawnshop/ClosePawnShopButton.h"

#include "engine/widgets/Button.h"
#include "game/core/audio/Sounds.h"
#include "game/core/flow/SceneNames.h"

namespace Zarvex {

void ClosePawnShopButton::Awake()
{
    Get<Button>()->OnClick.Add(this, [] {
        Scenes::Remove(SceneNameConstants::PawnShopUI);
        PlaySound(ButtonSound);
    });
}

} // namespace Zarvex
