/*
 * Feeds configuration documents in as prepared "/configs" answers and checks the records that the
 * getters make of them. The fixture's Download plays one whole round: it sets the answer, waits
 * for DownloadCurrentConfig and returns the service to read from. Further tests cover repeated
 * requests, the item repository, which keeps its items across documents, and the pictures and
 * names that belong to the ids.
 */
#include "game/core/config/ConfigDownloader.h"

#include "engine/device/Settings.h"
#include "game/core/art/Content.h"
#include "game/core/backend/RequestErrors.h"
#include "game/core/config/CharacterRepository.h"
#include "game/core/config/ItemRepository.h"
#include "game/core/tests/CoreTest.h"

namespace Zarvex {
namespace {

using testing::ElementsAre;

struct Configuration : CoreTest {
    IConfigDownloader& Download(const std::string& document)
    {
        // The answer has to be in place before the download starts, because the download keeps
        // asking until it gets a document.
        Answer("/configs", 200, document);
        Await(Service<IConfigDownloader>()->DownloadCurrentConfig());
        return *Service<IConfigDownloader>();
    }
};

TEST_F(Configuration, ItsSectionsBecomeRecords)
{
    // Numbers and texts are mixed on purpose: "0.5" must come out as a number, while the price
    // 99.9 must come out as text. The thumbnail is not in the document at all; its path is built
    // from the archive "lamp".
    IConfigDownloader& config = Download(R"({
        "game": {"oldItemStatePriceModifier": "0.5", "newItemStatePriceModifier": 2, "pawnTimerReductionMinutes": 3},
        "items": [{"id": "a", "price": 99.9, "archive": "lamp", "pawnTokens": "7", "boxType": "crate"}],
        "cities": [{"id": "A", "trophyRewards": [10, 5, 0, -3]}, {"id": "B", "trophyRewards": [8]}],
        "milestones": [{"rank": 1, "trophies": 40, "cities": ["B", "A"]}, {"cities": []}],
        "gacha": {"gachaQuality": [{"id": "cash", "rewards": [{"amount": "150"}]}],
                  "gachaChest": [{"id": "chest", "rewardQuality": ["unknown", "cash", "cash"]}]}})");

    EXPECT_EQ(Await(config.GetGameConfig()).OldPriceModifier, 0.5);
    const ItemConfig item = Await(config.GetItemConfigs()).at(0);
    EXPECT_THAT((std::array{item.Price, item.PawnTokens, item.Thumbnail, item.BoxId}),
                ElementsAre("99.9", "7", "ItemsThumbnails/lamp", "crate"));

    const auto cities = config.GetCitiesConfig();
    // City A has four trophy rewards, of which the first, 10, is for winning and the last, -3, for
    // losing. City B has just the 8 for winning, so its loss must be 0 and not that 8 again.
    EXPECT_EQ(cities.at("A").WinTrophies, 10);
    EXPECT_EQ(cities.at("A").LoseTrophies, -3);
    EXPECT_EQ(cities.at("B").LoseTrophies, 0);
    // Of several cities the first one listed counts, here "B" before "A"; an empty list unlocks
    // nothing.
    EXPECT_EQ(config.GetMilestonesConfig().at(0).UnlockedCity, "B");
    EXPECT_EQ(config.GetMilestonesConfig().at(1).UnlockedCity, "");

    const auto qualities = config.GetGachaChestsConfig().at(0).rewardQuality;
    // "unknown" names no quality of the document and is left out, while "cash" is listed twice and
    // stays twice, so three entries give two.
    ASSERT_EQ(qualities.size(), 2u);
    EXPECT_EQ(qualities[1].rewards.at(0).amount, 150);
}

TEST_F(Configuration, AbsentSectionsAreEmptyAndMalformedOnesFail)
{
    IConfigDownloader& config = Download("{}");
    // GetMilestonesConfig comes last in the && chain: if an earlier operand were false, it would
    // not be called and its log message, counted next, would not come from here.
    EXPECT_TRUE(config.GetBoxConfigs().empty() && config.GetGachaChestsConfig().empty() &&
                config.GetBotConfig().names.empty() && config.GetMilestonesConfig().empty());
    EXPECT_EQ(CountLogged("Failed to parse milestones config!"), 1);
    EXPECT_THROW(Await(config.GetGameConfig()), std::runtime_error);

    // Three ways to be malformed: an id that occurs twice, an object where a list belongs and a
    // number where a record belongs. The reference from the first Download now reads this second
    // document.
    Download(R"({"cities": [{"id": "A"}, {"id": "A"}], "items": {"id": "a"}, "characters": [7]})");
    EXPECT_THROW(config.GetCitiesConfig(), std::runtime_error);
    EXPECT_THROW(Await(config.GetItemConfigs()), std::runtime_error);
    EXPECT_THROW(config.GetCharacterConfigs(), std::runtime_error);
}

TEST_F(Configuration, OnlyTrueMeansMaintenance)
{
    for (const std::string value : {"true", R"("true")", R"("True")"})
        EXPECT_TRUE(Download(R"({"maintenance": )" + value + "}").IsMaintenanceActive()) << value;
    // The JSON number 1 and a list that holds true are not taken for true either, and neither kind
    // of value may throw.
    for (const std::string value : {"false", "null", R"("yes")", "1", "[true]"})
        EXPECT_FALSE(Download(R"({"maintenance": )" + value + "}").IsMaintenanceActive()) << value;
}

TEST_F(Configuration, FailuresAndEmptyAnswersAreAskedForAgainAfterAPause)
{
    // Neither a 404 nor a successful answer whose body is null brings a document, so both must
    // lead to another request.
    Answer("/configs", 404);
    Answer("/configs", 200, "null", 3);
    const Task<> download = Service<IConfigDownloader>()->DownloadCurrentConfig();

    // Still running after 2.9 and finished within 1 more: the requests are spaced by pauses, not
    // sent back to back.
    StepFor(2.9);
    EXPECT_TRUE(download.IsRunning());
    Await(download, 1);
    // One 404, three null answers and the request that finally brought a document make five.
    EXPECT_EQ(CountRequests("/configs"), 5u);

    // One refused before it left would be refused again.
    Settings::Override({{"hosts", {{"gameServices", "http://example.invalid"}}}});
    // Written as a try block because the exception's WasRefused is checked as well as its type; an
    // exception of another type would leave the test and fail it.
    try {
        Await(Service<IConfigDownloader>()->DownloadCurrentConfig(), 1);
        ADD_FAILURE() << "a refused download succeeded";
    } catch (const RequestFailureException& failure) {
        EXPECT_TRUE(failure.WasRefused) << failure.ToString();
    }
}

TEST_F(Configuration, AnItemKeepsItsPlaceAndOutlivesItsDocument)
{
    const auto items = Service<IItemRepository>();
    const auto before = items->GetAllConfigs();
    // The document holds one new item and one known item under a new name, in that order, and
    // leaves out the other known items.
    Download(R"({"items": [{"id": "novelty"}, {"id": ")" + before[0].Id + R"(", "name": "Renamed"}]})");
    Await(ItemsConfigDownloader::UpdateItems());

    const auto after = items->GetAllConfigs();
    // Just one more than before: the renamed item replaced its record in place, the new one went
    // to the back although the document lists it first, and items that the document lacks are
    // still there.
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.front().Name, "Renamed");
    EXPECT_EQ(after.back().Id, "novelty");
    EXPECT_THROW(items->GetConfig("unheard of"), std::out_of_range);
}

TEST_F(Configuration, EverythingThatTheServerNamesHasAPictureAndAName)
{
    for (const ItemConfig& item : Service<IItemRepository>()->GetAllConfigs())
        EXPECT_TRUE(ItemPicture(item.Id) && ItemName(item.Id) == item.Name) << item.Id;
    for (const auto& [id, city] : Service<IConfigDownloader>()->GetCitiesConfig())
        EXPECT_TRUE(CityPicture(id) && CityName(id) == city.Name) << id;
    for (const CharacterConfig& character : Service<ICharacterRepository>()->GetAllCharactersConfigs())
        EXPECT_TRUE(CharacterPicture(character.Id) && CharacterPortrait(character.Id)) << character.Id;
    // Unknown ids yield no picture, and a city id that climbs into another folder must not reach a
    // picture there.
    EXPECT_FALSE(ItemPicture("unheard of") || CharacterPicture("unheard of") || CityPicture("../Icons/cash"));
}

} // namespace
} // namespace Zarvex
