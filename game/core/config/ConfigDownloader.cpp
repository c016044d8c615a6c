/*
 * Downloads the configuration document and turns its sections into typed records. The document
 * stays in currentConfigRoot, and the getters convert it anew on each call. GetItemConfigs and
 * GetGameConfig download it first when there is none; the const getters cannot, so a download must
 * have finished before they are called. ItemsConfigDownloader passes the items on to their
 * repository.
 */
#include "game/core/config/ConfigDownloader.h"

#include "engine/core/JsonFields.h"
#include "game/core/backend/GameApiClient.h"
#include "game/core/backend/RetryDelay.h"
#include "game/core/config/ItemRepository.h"

namespace Zarvex {
namespace {

using namespace Engine::JsonFields;

/// Null when the list is too short.
Json EntryAt(const Json& object, std::string_view key, std::size_t index)
{
    // Returns a copy, since there is no element to refer to when the index is past the end.
    const Json::array_t& entries = Entries(object, key);
    return index < entries.size() ? entries[index] : Json();
}

// Throws an error that names an absent field, where a reader such as Integer would quietly give 0.
double RequiredNumber(const Json& object, std::string_view key)
{
    if (Member(object, key).is_null())
        throw std::runtime_error(fmt::format("The configuration lacks \"{}\"", key));
    return Number(object, key);
}

// Takes the id as a pointer to member because the records name that field differently, as Id or
// id.
template <class Config>
std::map<std::string, Config> ById(const std::vector<Config>& configs, std::string Config::* id)
{
    std::map<std::string, Config> byId;
    for (const Config& config : configs) {
        // On a duplicate, emplace keeps the first entry and returns false; without the throw, the
        // second would be lost unnoticed.
        if (!byId.emplace(config.*id, config).second)
            throw std::runtime_error(fmt::format("The configuration names \"{}\" twice", config.*id));
    }
    return byId;
}

// One field gives both the archive and the picture: "radio" becomes "ItemsThumbnails/radio". The
// price stays text, even when the document holds a number.
ItemConfig ReadItem(const Json& item)
{
    return {.Id = Text(item, "id"),
            .Name = Text(item, "name"),
            .Thumbnail = "ItemsThumbnails/" + Text(item, "archive"),
            .Archive = Text(item, "archive"),
            .Price = Text(item, "price"),
            .pawnTimerSeconds = Number(item, "pawnTimerSeconds"),
            .Category = Text(item, "category"),
            .Rarity = Text(item, "rarity"),
            .BoxId = Text(item, "boxType"),
            .PawnTokens = Text(item, "pawnTokens")};
}

// With trophyRewards of [30, 10, -5, -20], a win gives 30 and the last place -20; the two places
// between are not kept.
CityConfig ReadCity(const Json& city)
{
    // The trophies are listed by finishing place, of four.
    return {.Id = Text(city, "id"),
            .Name = Text(city, "name"),
            .MinimumMoney = Integer(city, "minimumMoney"),
            .MaximumMoney = Integer(city, "maximumMoney"),
            .WinTrophies = Integer(EntryAt(city, "trophyRewards", 0)),
            .LoseTrophies = Integer(EntryAt(city, "trophyRewards", 3)),
            .AvailableItems = Texts(city, "availableItems")};
}

// Of the cities listed, only the first is kept.
MilestonesConfig ReadMilestone(const Json& milestone)
{
    return {.Rank = Integer(milestone, "rank"),
            .Trophies = Integer(milestone, "trophies"),
            .PawnSlotsIncrement = Integer(milestone, "pawnSlotsIncrement"),
            .UnlockedCity = Text(EntryAt(milestone, "cities", 0)),
            .SoftCurrency = Integer(milestone, "softCurrency"),
            .HardCurrency = Integer(milestone, "hardCurrency")};
}

// An asset "chef" gives the pictures "Characters/chef" and "Characters/chefPortrait".
CharacterConfig ReadCharacter(const Json& character)
{
    const std::string picture = "Characters/" + Text(character, "asset");
    return {Text(character, "id"), Text(character, "name"), picture, picture + "Portrait"};
}

// The values are filled in by position, with the picture before the name. All are text, so
// swapping two would still compile.
CategoryConfig ReadCategory(const Json& category)
{
    return {Text(category, "id"), "CategoriesThumbnails/" + Text(category, "asset"), Text(category, "name")};
}

BoxConfig ReadBox(const Json& box)
{
    return {Text(box, "id"), Text(box, "archive")};
}

GachaQualityRewardConfig ReadReward(const Json& reward)
{
    // The cast is needed because braces do not allow a double to narrow to float implicitly.
    return {float(Number(reward, "probability")), Text(reward, "rewardId"), Text(reward, "rewardType"),
            Integer(reward, "amount")};
}

GachaQualityConfig ReadQuality(const Json& quality)
{
    return {Text(quality, "id"), List(quality, "rewards", ReadReward)};
}

} // namespace

// Has no limit on attempts: it ends with a document, with a refused request, or with an exception
// of another type, which passes straight through.
Task<> ConfigDownloader::DownloadCurrentConfig()
{
    // The pauses run 200, 400, 800 milliseconds and so on to 25,600, then stay at 30,000.
    RetryDelay retryDelay(200);
    // Dropping the old document makes this call download even when there was one; until the new
    // one arrives, the getters have none to read.
    currentConfigRoot = nullptr;

    // Asked again after each pause, so a document that an overlapping call has stored meanwhile
    // ends this one too.
    while (!HasDocument()) {
        try {
            Json answer = co_await client->GetConfigJson();
            // Anything but an object is logged and then repeated like a failed request.
            if (answer.is_object()) {
                currentConfigRoot = std::move(answer);
                co_return;
            }
            Log::Error("The configuration's answer holds no document");
        } catch (const RequestFailureException& failure) {
            // One refused before it left would be refused again.
            if (failure.WasRefused)
                throw;
            Log::Error(failure.ToString());
        }
        // Stands outside the handler because C++ allows no co_await inside a catch block.
        co_await retryDelay.Next();
    }
}

Task<std::vector<ItemConfig>> ConfigDownloader::GetItemConfigs()
{
    if (!HasDocument())
        co_await DownloadCurrentConfig();
    co_return List(currentConfigRoot, "items", ReadItem);
}

Task<GameConfig> ConfigDownloader::GetGameConfig()
{
    if (!HasDocument())
        co_await DownloadCurrentConfig();

    // Taken only after the wait, since a download replaces the document that this refers to.
    const Json& game = Member(currentConfigRoot, "game");
    // The three numbers read with RequiredNumber must be present, while an absent
    // pawnTokensToGacha reads as 0.
    co_return GameConfig{.OldPriceModifier = RequiredNumber(game, "oldItemStatePriceModifier"),
                         .NewPriceModifier = RequiredNumber(game, "newItemStatePriceModifier"),
                         .PawnTimerReductionMinutes = RequiredNumber(game, "pawnTimerReductionMinutes"),
                         .PawnTokensToGacha = Integer(game, "pawnTokensToGacha")};
}

std::vector<BoxConfig> ConfigDownloader::GetBoxConfigs() const
{
    return List(currentConfigRoot, "boxes", ReadBox);
}

std::vector<MilestonesConfig> ConfigDownloader::GetMilestonesConfig() const
{
    // Only logs the gap; the list is read all the same.
    ReportIfMissing("milestones");
    return List(currentConfigRoot, "milestones", ReadMilestone);
}

std::map<std::string, CityConfig> ConfigDownloader::GetCitiesConfig() const
{
    ReportIfMissing("cities");
    // Two cities with the same id make this throw.
    return ById(List(currentConfigRoot, "cities", ReadCity), &CityConfig::Id);
}

std::vector<CharacterConfig> ConfigDownloader::GetCharacterConfigs() const
{
    return List(currentConfigRoot, "characters", ReadCharacter);
}

std::vector<CategoryConfig> ConfigDownloader::GetCategoryConfigs() const
{
    return List(currentConfigRoot, "categories", ReadCategory);
}

std::vector<GachaChestConfig> ConfigDownloader::GetGachaChestsConfig() const
{
    const Json& gacha = Member(currentConfigRoot, "gacha");
    // Indexed first, because the chests name their qualities by id. A repeated quality id throws
    // here.
    const auto qualities = ById(List(gacha, "gachaQuality", ReadQuality), &GachaQualityConfig::id);

    return List(gacha, "gachaChest", [&](const Json& entry) {
        GachaChestConfig chest{.id = Text(entry, "id"), .type = Text(entry, "type")};
        // Unknown ids are skipped without a log entry, while order and repeats are kept: with only
        // "common" known, "common", "x", "common" yields that quality twice.
        for (const std::string& qualityId : Texts(entry, "rewardQuality")) {
            if (qualities.contains(qualityId))
                chest.rewardQuality.push_back(qualities.at(qualityId));
        }
        return chest;
    });
}

BotConfig ConfigDownloader::GetBotConfig() const
{
    const Json& bot = Member(currentConfigRoot, "bot");
    BotConfig config{.names = Texts(bot, "names")};
    const Json& byCharacter = Member(bot, "byCharacter");
    // Walking an array would give its indices as keys, so anything but an object leaves the map
    // empty.
    if (byCharacter.is_object()) {
        for (const auto& [character, names] : byCharacter.items())
            config.byCharacter[character] = Texts(byCharacter, character);
    }
    return config;
}

bool ConfigDownloader::IsMaintenanceActive() const
{
    const Json& maintenance = Member(currentConfigRoot, "maintenance");
    // Case and outer spaces do not matter, so " True " counts. The test for a primitive comes
    // first because Text throws on a list.
    return maintenance.is_primitive() && QString::fromStdString(Text(maintenance)).trimmed().toLower() == "true";
}

void ConfigDownloader::ReportIfMissing(std::string_view section) const
{
    // Without a document every section would be missing, so nothing is logged then.
    if (HasDocument() && Member(currentConfigRoot, section).is_null())
        Log::Error("Failed to parse {} config!", section);
}

Task<> ItemsConfigDownloader::UpdateItems()
{
    const auto repository = GameServices::GetService<IItemRepository>();
    // Items are only added here: one that the new document no longer lists is not taken out of the
    // repository.
    for (const ItemConfig& item : co_await GameServices::GetService<IConfigDownloader>()->GetItemConfigs())
        repository->AddConfig(item);
}

} // namespace Zarvex
