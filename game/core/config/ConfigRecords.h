#pragma once

#include "game/core/Zarvex.h"

#include <map>
#include <string>
#include <vector>

// The sections of the game's configuration document. Pictures are resource paths.

namespace Zarvex {

/// The constants of the economy.
struct GameConfig {
    double OldPriceModifier = 1;
    double NewPriceModifier = 1;
    double PawnTimerReductionMinutes = 0;
    int PawnTokensToGacha = 0;
};

/// One item of the catalogue.
struct ItemConfig {
    std::string Id;
    std::string Name;
    std::string Thumbnail;
    /// The name of its model.
    std::string Archive;
    std::string Price;
    double pawnTimerSeconds = 0;
    std::string Category;
    std::string Rarity;
    std::string BoxId;
    std::string PawnTokens;
};

/// Items that are authored rather than downloaded.
struct ItemConfigAsset {
    std::vector<ItemConfig> Configs;
};

/// An auction venue.
struct CityConfig {
    std::string Id;
    std::string Name;
    int MinimumMoney = 0;
    int MaximumMoney = 0;
    int WinTrophies = 0;
    int LoseTrophies = 0;
    std::vector<std::string> AvailableItems;
};

/// A rank, the trophies that reach it and what it brings.
struct MilestonesConfig {
    int Rank = 0;
    int Trophies = 0;
    int PawnSlotsIncrement = 0;
    std::string UnlockedCity;
    int SoftCurrency = 0;
    int HardCurrency = 0;
};

/// A bidder that the player can be.
struct CharacterConfig {
    std::string Id;
    std::string Name;
    std::string FullPhoto;
    std::string PortraitPhoto;
};

} // namespace Zarvex

namespace Lockerfray::Catalog {

/// A chapter of the collection book.
struct CategoryConfig {
    std::string Id;
    std::string Asset;
    std::string LocaleName;
};

} // namespace Lockerfray::Catalog

namespace Zarvex {

/// A kind of box in a storage unit.
struct BoxConfig {
    std::string Id;
    std::string Archive;
};

/// The simulated bidders of the offline auction.
struct BotConfig {
    std::vector<std::string> names;
    /// By character id, the names that suit that character's portrait.
    std::map<std::string, std::vector<std::string>> byCharacter;
};

namespace Gacha {

/// One possible reward of a quality.
struct GachaQualityRewardConfig {
    float probability = 0;
    std::string rewardId;
    std::string rewardType;
    int amount = 0;
};

/// The rewards from which one card of a chest is drawn.
struct GachaQualityConfig {
    std::string id;
    std::vector<GachaQualityRewardConfig> rewards;
};

/// A kind of chest.
struct GachaChestConfig {
    std::string id;
    std::string type;
    std::vector<GachaQualityConfig> rewardQuality;
};

} // namespace Gacha
} // namespace Zarvex
