#pragma once

#include "game/core/backend/ApiRecords.h"

#include <string>
#include <vector>

namespace Zarvex {

/// The member "currencies" of a backend answer.
struct SerializedCurrencies {
    int trophies = 0;
    int pawnTokens = 0;
    int pawnGachaLevel = 0;
    int pawnGachaXp = 0;
    int softCurrency = 0;
    int hardCurrency = 0;
    int storageSlots = 0;
    int rank = 0;
    std::vector<std::string> cities;

    static SerializedCurrencies FromJson(const Engine::Json& json);
    std::string ToString() const;
};

/// All that the player has, at one moment.
struct CurrencyAmounts {
    static constexpr auto SoftCurrencyString = "softCurrency";
    static constexpr auto SoftTrophiesString = "trophies";
    static constexpr auto SoftHardCurrencyString = "hardCurrency";
    static constexpr auto SoftRankString = "rank";
    static constexpr auto SoftStorageSlotsString = "storageSlots";
    static constexpr auto SoftCitiesString = "cities";
    static constexpr auto PawnTokensString = "pawnTokens";
    static constexpr auto PawnGachaLevelString = "pawnGachaLevel";
    static constexpr auto PawnGachaXpString = "pawnGachaXp";

    CurrencyAmounts() = default;
    explicit CurrencyAmounts(const SerializedCurrencies& currencies);
    /// Unknown ids are skipped, and the last pair of an id counts.
    CurrencyAmounts(const std::vector<IdQuantityPair>& inventoryCurrencies, std::vector<std::string> cities);

    int SoftCurrency = 0;
    int Trophies = 0;
    int HardCurrency = 0;
    /// As the server sent it: check it before using it as an index.
    int Rank = 0;
    int StorageSlots = 0;
    std::vector<std::string> Cities;
    int PawnTokens = 0;
    int PawnGachaLevel = 0;
    int PawnGachaXp = 0;
};

} // namespace Zarvex
