/*
 * Loads the packaged configuration once and answers the rules' questions about items, cities,
 * chests, prices and ranks from it. The constructor parses the whole document, then copies its
 * parts into typed records, which the lookups search in order. The JSON is kept beside the
 * records, so a change to one does not reach the other.
 */
#include "server/core/Content.h"

#include "server/core/JsonRecord.h"

#include <QFile>

#include <algorithm>

namespace Server {

// The member names double as the JSON keys. Reading throws when a key is absent instead of keeping
// the member's default, so a new member needs a value in the configuration too.
SERVER_JSON_RECORD(Item, id, price, pawnTimerSeconds, rarity, boxType, pawnTokens)
SERVER_JSON_RECORD(City, id, minimumMoney, maximumMoney, openingBid, bidStep, trophyRewards, availableItems)
SERVER_JSON_RECORD(Milestone, trophies, pawnSlotsIncrement, softCurrency, hardCurrency, cities)
SERVER_JSON_RECORD(ChestReward, probability, rewardId, rewardType, amount)
SERVER_JSON_RECORD(Tuning, newItemStatePriceModifier, oldItemStatePriceModifier, pawnTimerReductionMinutes,
                   pawnTokensToGacha, rewardedAdMoney)

namespace {

// Returns a reference into the vector, which must not grow or be reassigned while a caller holds
// it. If an id occurs twice, the first record wins.
template <typename T>
const T& GetById(const std::vector<T>& records, const std::string& id, const std::string& what)
{
    const auto record = std::ranges::find(records, id, &T::id);
    Require(record != records.end(), Status::NotFound, "There is no such " + what);
    return *record;
}

std::vector<Chest> ReadChests(const Json& gacha)
{
    // Chests name their qualities by id, so the qualities are gathered first. An id that no
    // quality has makes at() throw. A quality named twice gives two draws.
    std::map<std::string, std::vector<ChestReward>> qualities;
    for (const Json& quality : gacha.at("gachaQuality"))
        quality.at("rewards").get_to(qualities[quality.at("id")]);

    std::vector<Chest> chests;
    for (const Json& entry : gacha.at("gachaChest")) {
        Chest& chest = chests.emplace_back(Chest{entry.at("id")});
        for (const Json& qualityId : entry.at("rewardQuality"))
            chest.draws.push_back(qualities.at(qualityId));
    }
    return chests;
}

} // namespace

Content::Content() : document(Json::parse(ReadAsset("config.json")))
{
    document.at("game").get_to(game);
    document.at("items").get_to(items);
    document.at("cities").get_to(cities);
    document.at("milestones").get_to(milestones);
    document.at("bot").at("names").get_to(botNames);
    document.at("bot").at("byCharacter").get_to(botNamesByCharacter);
    chests = ReadChests(document.at("gacha"));
    for (const Json& character : document.at("characters"))
        characters.push_back(character.at("id"));
}

const Item& Content::GetItem(const std::string& id) const
{
    return GetById(items, id, "item");
}

const City& Content::GetCity(const std::string& id) const
{
    return GetById(cities, id, "city");
}

const Chest& Content::GetChest(const std::string& id) const
{
    return GetById(chests, id, "chest");
}

int Content::Price(const std::string& itemId, const std::string& state) const
{
    double modifier = 1;
    if (state == "OLD")
        modifier = game.oldItemStatePriceModifier;
    else if (state == "NEW")
        modifier = game.newItemStatePriceModifier;
    // The cast drops the fraction: a price of 15 with a modifier of 0.5 gives 7. States other than
    // OLD and NEW keep the full price.
    return static_cast<int>(GetItem(itemId).price * modifier);
}

// The rank is the index of the first milestone that lists the city, so one listed in the third
// gives 2. A city that none lists gives the number of milestones, which is not a valid index.
int Content::RankOf(const City& city) const
{
    const auto unlocks = [&](const Milestone& milestone) { return std::ranges::count(milestone.cities, city.id) > 0; };
    return static_cast<int>(std::ranges::find_if(milestones, unlocks) - milestones.begin());
}

std::string ReadAsset(const std::string& name)
{
    QFile file(QString::fromStdString(":/assets/Server/" + name));
    Require(file.open(QIODevice::ReadOnly), Status::NotFound, "There is no such page");
    return file.readAll().toStdString();
}

} // namespace Server
