/*
 * Fills the player slots once, at start: the local player is put ahead of the rivals, and the
 * shorter of the two lists sets how many slots are connected.
 */
#include "game/auction/waiting/MatchMakingPopup.h"

#include "game/auction/match/AuctionController.h"

namespace Zarvex {

void MatchMakingPopup::Start()
{
    const auto room = AuctionController::CurrentRoom();
    if (!room)
        return;

    std::vector<PlayerData> bidders = room->GetEnemiesData();
    bidders.insert(bidders.begin(), room->GetLocalPlayerData());
    for (qsizetype i = 0; i < std::min(players.size(), qsizetype(bidders.size())); ++i)
        players[i]->Connect(bidders[std::size_t(i)], i == 0);
}

} // namespace Zarvex
