/*
 * Fills the header from the room: the owner's name and pictures, and the winning bid in each price
 * label.
 */
#include "game/auction/screens/collect/LotOwnerCollectUI.h"

#include "game/auction/screens/players/PlayerPictures.h"
#include "game/core/text/Text.h"

namespace Zarvex {

void LotOwnerCollectUI::UpdateResults(int lotIndex)
{
    // A lot without an owner is shown with default player data instead of failing.
    const PlayerData owner = Room().GetLotOwner(lotIndex).value_or(PlayerData());
    playerName->SetText(owner.PlayerName);
    for (Label* label : paidValueList)
        label->SetText(MoneyText(Room().GetLotBidValue(lotIndex)));
    ShowPlayerPictures(owner, playerPhoto, characterImage);
}

} // namespace Zarvex
