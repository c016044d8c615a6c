/*
 * Keeps a bidder's panel in step with the room. A controller's Start hands a panel its player
 * through Connect, which remembers the id and fills the labels; from then on bid signals move the
 * lead at once and reload the figures a frame later. The lead flag gates the lead's animation and
 * sound, so repeated updates with the same leader stay silent. The end of a lot clears the bid
 * shown.
 */
#include "game/auction/screens/players/PlayerUIController.h"

#include "game/auction/screens/players/PlayerPictures.h"
#include "game/core/audio/Sounds.h"
#include "game/core/text/Text.h"
#include "modules/localization/Localization.h"

namespace Zarvex {

static void ShowIfPresent(Label* label, std::string_view text)
{
    if (label)
        label->SetText(text);
}

void PlayerUIController::OnEnable()
{
    ListenWhileEnabled<OnLotFinishedSignal>(this, &PlayerUIController::OnLotFinished);
    // Before Connect there is no id to compare with; Connect then adds this listener itself, and
    // later enables add it here.
    if (!playerId.empty())
        ListenWhileEnabled<OnChangeBidOwnerSignal>(this, &PlayerUIController::OnBidOwnerChanged);
}

void PlayerUIController::Connect(const PlayerData& playerData, bool isLocalPlayer)
{
    ShowPlayerPictures(playerData, playerPhoto, fullCharacterPhoto, characterPortrait);
    ListenWhileEnabled<OnChangeBidOwnerSignal>(this, &PlayerUIController::OnBidOwnerChanged);
    // Must precede UpdatePlayerData, which may take the lead and pick its sound by this flag.
    isLocal = isLocalPlayer;
    UpdatePlayerData(playerData);
}

void PlayerUIController::UpdatePlayerData(const PlayerData& playerData)
{
    // Set first, because the owner check below compares against it.
    playerId = playerData.PlayerId;
    ShowIfPresent(playerNameText, playerData.PlayerName);
    ShowIfPresent(money, MoneyText(playerData.Money));
    ShowIfPresent(lastBidValue, GetLastBidText(playerData.LastBid));
    ShowIfPresent(characterNameTxt, playerData.PlayerCharacter);
    ShowIfPresent(trophies, std::to_string(playerData.Trophies));

    // With no owner yet, the lead stays as it was.
    if (const auto owner = Room().GetLotOwner(Room().GetCurrentLotIndex()))
        UpdateBidOwner(owner->PlayerId == playerId);
}

void PlayerUIController::UpdateBidOwner(bool leads)
{
    if (std::exchange(isBidOwner, leads) == leads)
        return;

    // A lead that is won and lost within one frame must end as lost, whatever the order of the animator's states.
    animator->ResetTrigger(leads ? "IsNotWinning" : "IsWinning");
    animator->SetTrigger(leads ? "IsWinning" : "IsNotWinning");
    if (leads)
        PlaySound(isLocal ? "sfx_player_bid" : "loc_storage_NPC_character02_bid");
}

std::string PlayerUIController::GetLastBidText(int lastBid)
{
    return lastBid == 0 ? Localization::Get("NoBidYetText") : MoneyText(lastBid);
}

Task<> PlayerUIController::OnBidOwnerChanged(OnChangeBidOwnerSignal signal)
{
    UpdateBidOwner(playerId == signal.BidOwner);
    // The bidder's own figures may change after the lot's.
    co_await NextFrame();
    UpdatePlayerData(Room().GetPlayerDataById(playerId));
}

void PlayerUIController::OnLotFinished()
{
    animator->SetTrigger("IsNotWinning");
    ShowIfPresent(lastBidValue, "");
    // The flag still tells who led at the close, so only a winning rival celebrates.
    if (isBidOwner && !isLocal)
        PlaySound("loc_storage_NPC_character02_celebration");
}

void LocalPlayerController::Start()
{
    Get<PlayerUIController>()->Connect(Room().GetLocalPlayerData(), true);
}

void EnemiesController::Start()
{
    const auto panels = Object().GetAllInChildren<PlayerUIController>();
    const std::vector<PlayerData> enemies = Room().GetEnemiesData();
    // The shorter list decides: three panels and two enemies connect two, and the third stays
    // unconnected.
    for (std::size_t i = 0; i < std::min(panels.size(), enemies.size()); ++i)
        panels[i]->Connect(enemies[i], false);
}

} // namespace Zarvex
