/*
 * Sends the two chest requests, a GET for the list and a POST for an opening, and turns their JSON
 * into plain structs. The two treat a bad answer differently: an unreadable list is logged and
 * returned as none, while an unreadable opening ends in an exception.
 */
#include "game/economy/chests/GachaApiClient.h"

#include "engine/core/JsonFields.h"
#include "framework/logging/VNDebug.h"
#include "game/core/backend/GameApiClient.h"
#include "game/core/text/Text.h"

namespace Zarvex::Gacha {

std::string GachaApiClient::GachaRewardResponse::ToString() const
{
    return fmt::format("rewardId={} rewardType={} amount={}", rewardId, rewardType, amount);
}

std::string GachaApiClient::GachaChestRewardsResponse::ToString() const
{
    std::string text = currencies.ToString();
    for (const GachaRewardResponse& reward : gachaRewards)
        text += reward.ToString();
    return text;
}

Task<GachaApiClient::ChestList> GachaApiClient::GetGachaChests()
{
    const auto request = co_await GameServices::GetService<GameApiClient>()->GetRequest(GACHA_CHESTS_GET);
    const auto answer = ParseJson(ReadAnswer(*request));
    if (!answer || !answer->is_object()) {
        VNDebug::LogError("[GachaApiClient] Could not parse gacha chest list json");
        co_return std::nullopt;
    }

    std::vector<GachaChestResponse> chests;
    for (const auto& [id, amount] : answer->items())
        chests.push_back({id, amount.is_number() ? Engine::JsonFields::Integer(amount) : 0});
    co_return chests;
}

// The id is taken by value because a coroutine may outlive its caller's argument.
Task<GachaApiClient::OpenGachaChestResult> GachaApiClient::OpenGachaChest(std::string gachaId)
{
    using namespace Engine::JsonFields;
    const auto request = co_await GameServices::GetService<GameApiClient>()->PostRequest(
        ReplaceAll(GACHA_OPEN_POST, GACHA_ID_KEY, Http::Escape(gachaId)), "{}");
    const std::string body = ReadAnswer(*request);
    const Json answer = ParseRecord(body, {"gachaRewards", "currencies"});

    const auto readReward = [](const Json& reward) {
        return GachaRewardResponse{Text(reward, "rewardId"), Text(reward, "rewardType"), Text(reward, "amount")};
    };
    // The raw body goes along with the parsed rewards because GachaController hands it to the
    // currency model.
    co_return {body, GachaChestRewardsResponse{List(answer, "gachaRewards", readReward),
                                               SerializedCurrencies::FromJson(Member(answer, "currencies"))}};
}

} // namespace Zarvex::Gacha
