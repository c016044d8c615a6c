/*
 * Fills the sold panel in one call, skipping labels that the scene did not bind.
 */
#include "game/auction/screens/sold/LotFinishedUI.h"

#include "game/auction/screens/players/PlayerPictures.h"

namespace Zarvex {

void LotFinishedUI::Init(const PlayerData& playerData, int profitValue, int bidValue)
{
    if (playerName)
        playerName->SetText(playerData.PlayerName);
    // A plain number, without currency or plus sign: -100 shows as "-100".
    if (profit)
        profit->SetText(std::to_string(profitValue));
    if (lastBid)
        lastBid->SetText(std::to_string(bidValue));
    ShowPlayerPictures(playerData, playerPhoto, characterImage);
}

} // namespace Zarvex
