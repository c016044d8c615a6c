#pragma once

#include "game/core/Zarvex.h"
#include "game/core/player/CurrencyAmounts.h"

namespace Zarvex::Gacha {

/// The backend's chests. A call fails with RequestFailureException when its exchange has an error.
class GachaApiClient {
public:
    static constexpr auto GACHA_CHESTS_GET = "/gacha";
    static constexpr auto GACHA_OPEN_POST = "/gacha/{gachaId}/actions/open";
    static constexpr auto GACHA_ID_KEY = "{gachaId}";

    /// How many chests of one kind the player holds.
    struct GachaChestResponse {
        std::string gachaChestConfigId;
        int amount = 0;
    };

    struct GachaRewardResponse {
        std::string ToString() const;

        std::string rewardId;
        std::string rewardType;
        /// Holds an integer.
        std::string amount;
    };

    struct GachaChestRewardsResponse {
        std::string ToString() const;

        std::vector<GachaRewardResponse> gachaRewards;
        /// What the player has now.
        SerializedCurrencies currencies;
    };

    /// Empty when no chest was opened.
    struct OpenGachaChestResult {
        std::string RawResponse;
        std::optional<GachaChestRewardsResponse> Rewards;
    };

    using ChestList = std::optional<std::vector<GachaChestResponse>>;

    /// None for an unreadable answer.
    static Task<ChestList> GetGachaChests();
    /// Fails with std::runtime_error for an answer that does not name the rewards and the currencies.
    static Task<OpenGachaChestResult> OpenGachaChest(std::string gachaId);
};

/// Carries an opened chest's rewards to the screen that reveals them.
struct GachaOpenBoxSignal : Signal {
    GachaApiClient::GachaChestRewardsResponse Rewards;
};

} // namespace Zarvex::Gacha
