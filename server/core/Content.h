#pragma once

#include "server/core/Refusal.h"

#include <map>
#include <string>
#include <vector>

namespace Server {

/// The states that an item can be in, worst first.
inline const std::vector<std::string> ItemStates{"OLD", "WORN", "NEW"};

/// A kind of thing found in lots.
struct Item {
    std::string id;
    int price = 0;
    int pawnTimerSeconds = 0;
    std::string rarity;
    std::string boxType;
    int pawnTokens = 0;
};

/// An auction venue.
struct City {
    std::string id;
    int minimumMoney = 0;
    /// The most that a player may bring to one auction.
    int maximumMoney = 0;
    int openingBid = 0;
    int bidStep = 0;
    /// By place, the winner first.
    std::vector<int> trophyRewards;
    std::vector<std::string> availableItems;
};

/// What reaching a rank takes and gives.
struct Milestone {
    int trophies = 0;
    int pawnSlotsIncrement = 0;
    int softCurrency = 0;
    int hardCurrency = 0;
    std::vector<std::string> cities;
};

/// One thing that a chest may hold.
struct ChestReward {
    double probability = 0;
    std::string rewardId;
    std::string rewardType;
    int amount = 0;
};

/// A kind of chest, which gives one reward out of each of its draws.
struct Chest {
    std::string id;
    std::vector<std::vector<ChestReward>> draws{};
};

/// The economy's constants.
struct Tuning {
    double newItemStatePriceModifier = 1;
    double oldItemStatePriceModifier = 1;
    int pawnTimerReductionMinutes = 0;
    int pawnTokensToGacha = 0;
    int rewardedAdMoney = 0;
};

/// The configuration document, as the client gets it and as the rules read it.
struct Content {
    /// Reads the packaged document.
    Content();

    // An unknown id refuses the request.
    const Item& GetItem(const std::string& id) const;
    const City& GetCity(const std::string& id) const;
    const Chest& GetChest(const std::string& id) const;

    /// What an item sells for, rounded as the client rounds it.
    int Price(const std::string& itemId, const std::string& state) const;
    int RankOf(const City& city) const;

    Json document;
    Tuning game;
    std::vector<Item> items;
    std::vector<City> cities;
    /// Indexed by rank.
    std::vector<Milestone> milestones;
    std::vector<Chest> chests;
    std::vector<std::string> characters;
    std::vector<std::string> botNames;
    /// The names that suit each character's portrait.
    std::map<std::string, std::vector<std::string>> botNamesByCharacter;
};

/// A file of the server's assets folder.
std::string ReadAsset(const std::string& name);

} // namespace Server
