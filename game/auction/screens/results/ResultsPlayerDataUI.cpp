/*
 * Writes one result into a line, ranking it against the room's full results rather than by the
 * line's own place in the list.
 */
#include "game/auction/screens/results/ResultsPlayerDataUI.h"

#include "game/auction/screens/players/PlayerPictures.h"
#include "game/core/text/Text.h"

#include <algorithm>

namespace Zarvex {

void ResultsPlayerDataUI::UpdateResults(const Results& results)
{
    const PlayerData& player = results.PlayerData;
    playerName->SetText(player.PlayerName);

    // Equal profits share a position.
    const auto ahead = std::ranges::count_if(
        Room().GetResults(), [&](const Results& other) { return other.PlayerProfit > results.PlayerProfit; });
    // Profits of 200, 0 and 0 give positions 1, 2 and 2.
    playerPosition->SetText(ReplaceAll(playerPositionStringFormat.toStdString(), "{VALUE}", std::to_string(ahead + 1)));

    // Switched on only; other players' lines keep the glow as it was.
    if (player.PlayerId == Room().GetLocalPlayerData().PlayerId)
        currentPlayerGlow.SetActive(true);

    const int trophies = results.PlayerTrophies;
    ShowChange(*playerProfit, MoneyText(results.PlayerProfit, MoneyStyle::Spaced), results.PlayerProfit);
    // Zero is written apart, since the sign format would make it "+0"; 12 gives "+12".
    ShowChange(*playerTrophyCurrency, trophies == 0 ? "0" : fmt::format("{:+}", trophies), trophies);
    ShowPlayerPictures(player, playerPhoto, characterImage);
}

void ResultsPlayerDataUI::ShowChange(Label& label, std::string_view text, int change) const
{
    label.SetText(text);
    // No change keeps the label's present colour.
    if (change != 0)
        label.SetColor(change > 0 ? gainCurrencyColor : lossCurrencyColor);
}

} // namespace Zarvex
