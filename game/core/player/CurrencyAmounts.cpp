/*
 * Builds the player's amounts from either of two sources. A backend record is read by field name
 * into SerializedCurrencies and then copied, while a list of ids and quantities is matched against
 * a table of member addresses.
 */
#include "game/core/player/CurrencyAmounts.h"

#include "engine/core/JsonFields.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>

namespace Zarvex {

using namespace Engine::JsonFields;

SerializedCurrencies SerializedCurrencies::FromJson(const Json& json)
{
    return {.trophies = Integer(json, "trophies"),
            .pawnTokens = Integer(json, "pawnTokens"),
            .pawnGachaLevel = Integer(json, "pawnGachaLevel"),
            .pawnGachaXp = Integer(json, "pawnGachaXp"),
            .softCurrency = Integer(json, "softCurrency"),
            .hardCurrency = Integer(json, "hardCurrency"),
            .storageSlots = Integer(json, "storageSlots"),
            .rank = Integer(json, "rank"),
            .cities = Texts(json, "cities")};
}

std::string SerializedCurrencies::ToString() const
{
    const std::string amounts =
        fmt::format("trophies={} pawnTokens={} pawnGachaLevel={} pawnGachaXp={} softCurrency={} hardCurrency={} "
                    "storageSlots={} rank={}",
                    trophies, pawnTokens, pawnGachaLevel, pawnGachaXp, softCurrency, hardCurrency, storageSlots, rank);
    // The list ends in a comma of its own: two cities "A" and "B" print as "cities=A,B,". Without
    // cities the whole part is left out.
    return cities.empty() ? amounts : fmt::format("{} cities={},", amounts, fmt::join(cities, ","));
}

CurrencyAmounts::CurrencyAmounts(const SerializedCurrencies& currencies)
    : SoftCurrency(currencies.softCurrency), Trophies(currencies.trophies), HardCurrency(currencies.hardCurrency),
      Rank(currencies.rank), StorageSlots(currencies.storageSlots), Cities(currencies.cities),
      PawnTokens(currencies.pawnTokens), PawnGachaLevel(currencies.pawnGachaLevel), PawnGachaXp(currencies.pawnGachaXp)
{
}

// Cities come from the second argument alone. A pair with the id "cities" has no entry in the
// table and is skipped.
CurrencyAmounts::CurrencyAmounts(const std::vector<IdQuantityPair>& inventoryCurrencies,
                                 std::vector<std::string> cities)
    : Cities(std::move(cities))
{
    // The table points into the object under construction, so it must be built anew for each one
    // and not be made static. Its keys are string views, which compare by text; plain character
    // pointers would compare by address.
    const std::map<std::string_view, int*> fields = {
        {SoftCurrencyString, &SoftCurrency},     {SoftTrophiesString, &Trophies},
        {SoftHardCurrencyString, &HardCurrency}, {SoftRankString, &Rank},
        {SoftStorageSlotsString, &StorageSlots}, {PawnTokensString, &PawnTokens},
        {PawnGachaLevelString, &PawnGachaLevel}, {PawnGachaXpString, &PawnGachaXp},
    };
    for (const auto& [id, quantity] : inventoryCurrencies) {
        // The quantity is assigned, not added: 1 and then 500 for the same id leave 500.
        if (fields.contains(id))
            *fields.at(id) = quantity;
    }
}

} // namespace Zarvex
