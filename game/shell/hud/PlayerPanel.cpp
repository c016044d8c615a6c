/*
 * Fetches the name, if there is a label for it, and then the photo, one after the other, while a
 * signal listener keeps the name up to date.
 */
#include "game/shell/hud/PlayerPanel.h"

#include "game/core/player/PlayerProfile.h"
#include "game/core/social/PhotoDownloader.h"
#include "game/shell/hud/EditPlayerNamePanel.h"

namespace Zarvex {

void PlayerPanel::Start()
{
    GameServices::GetService<SignalDispatcher>()->AddListener<OnUpdatePlayerNameSignal>(this,
                                                                                        &PlayerPanel::OnPlayerName);
    LoadProfile();
}

Task<> PlayerPanel::LoadProfile()
{
    if (playerName)
        UpdatePlayerName(co_await std::make_shared<PlayerProfile>()->GetPlayerName());

    const std::string photoUrl = co_await GameServices::GetService<PlayerProfile>()->GetUserPhotoUrl();
    const Image photo = co_await GameServices::GetService<PhotoDownloader>()->Get(photoUrl);
    playerPhoto->SetImage(photo);
}

void PlayerPanel::UpdatePlayerName(const std::string& text)
{
    // The label is optional, and a QPointer also turns null once its widget is destroyed, which
    // can happen while LoadProfile waits.
    if (playerName)
        playerName->SetText(text);
}

void PlayerPanel::OnPlayerName(const OnUpdatePlayerNameSignal& signal)
{
    UpdatePlayerName(signal.PlayerName);
}

} // namespace Zarvex
