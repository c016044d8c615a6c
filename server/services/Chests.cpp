/*
 * Lists a player's chests and opens them. OpenChest takes one chest from the player, lets Draw
 * pick a reward from each of the chest's draws, and has Grant add it to the player at once.
 */
#include "server/services/Services.h"

namespace Server {
namespace {

// The probabilities are relative weights and need not add up to 1: 1 and 3 make the second reward
// come up three times in four.
const ChestReward& Draw(const std::vector<ChestReward>& rewards, Random& random)
{
    std::vector<double> odds;
    for (const ChestReward& reward : rewards)
        odds.push_back(reward.probability);
    return rewards[random.WeightedIndex(odds)];
}

// Items are told by their type, the other rewards by their id.
void Grant(Player& player, const ChestReward& reward, const Content& content)
{
    if (reward.rewardType == "item")
        player.AddItems({reward.rewardId, reward.amount, "NEW"});
    else if (reward.rewardId == "softCurrency")
        player.AddMoney(reward.amount);
    else if (reward.rewardId == "hardCurrency")
        player.currencies.hardCurrency += reward.amount;
    else if (reward.rewardId == "trophies")
        player.AddTrophies(reward.amount, content);
    else
        throw std::logic_error("A chest holds the unknown reward " + reward.rewardId);
}

Json ListChests(Backend&, Player& player, const Request&)
{
    return player.chests;
}

Json OpenChest(Backend& backend, Player& player, const Request& request)
{
    const Chest& chest = backend.content.GetChest(request.Parameter("chest"));
    // Checked before the count is lowered, so it cannot fall below zero.
    Require(player.chests[chest.id] > 0, Status::Conflict, "The player holds no such chest");
    --player.chests[chest.id];

    Json rewards = Json::array();
    for (const auto& draw : chest.draws) {
        const ChestReward& reward = Draw(draw, backend.random);
        Grant(player, reward, backend.content);
        rewards.push_back({{"rewardId", reward.rewardId},
                           {"rewardType", reward.rewardType},
                           {"amount", std::to_string(reward.amount)}});
    }
    // Read after the grants, so the currencies include what was just won.
    return {{"gachaRewards", rewards}, {"currencies", player.ToRecord().at("currencies")}};
}

} // namespace

void AddChestRoutes(Router& router, Backend& backend)
{
    AddGameRoute(router, backend, "GET", "/gacha", ListChests);
    AddGameRoute(router, backend, "POST", "/gacha/{chest}/actions/open", OpenChest);
}

} // namespace Server
