/*
 * Tests rewarded videos from the tap to the payment, and the configuration of ads that makes them
 * available. Each test starts in the lobby and reads money from the server's player, so what
 * counts is what was paid, not what is displayed. Damaged caches and replaced server answers are
 * put in place before a restart, since the start is when the configuration is loaded.
 */
#include "engine/device/Files.h"
#include "engine/device/Input.h"
#include "engine/device/Resources.h"
#include "engine/testing/gtest/EngineTest.h"
#include "framework/storage/VNDatabase.h"
#include "framework/storage/VNObjectSerializer.h"
#include "game/core/Zarvex.h"
#include "game/core/ads/AdLoader.h"
#include "game/core/ads/IAdsService.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

using Server::Fault;

class RewardedVideo : public HarnessTest<GameHarness> {
protected:
    void SetUp() override
    {
        HarnessTest::SetUp();
        StepToLobby();
    }

    // Steps the game for up to 3 and tells whether a video became available; a timeout gives
    // false, so tests can also expect that there is none.
    bool GetsVideo()
    {
        return TryUntil([] { return GameServices::GetService<IAdsService>()->CanShowVideoAd(AdLocation::Default()); },
                        3);
    }

    void CloseVideo()
    {
        Tap("adCloseButton");
        StepFor(1);
        EXPECT_FALSE(FindVisible("sampleAd"));
    }

    int Money() { return PlayerOnServer().currencies.softCurrency; }
};

TEST_F(RewardedVideo, APlayerWithoutMoneyIsPaidOnceForAWholeVideoAndNotForPartOfOne)
{
    EditPlayer([](Server::Player& player) { player.currencies.softCurrency = 0; });
    ReloadLobby();
    ASSERT_TRUE(GetsVideo());
    Tap("playButton");

    Tap("adRewardedButton");
    // Two seconds are not the whole video: closing it now must pay nothing and leave the city
    // locked.
    StepFor(2);
    EXPECT_EQ(TextOf("sampleAdLabel"), "SAMPLE AD");
    EXPECT_FALSE(CanTap("auctionButton"));
    CloseVideo();
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(CanTap("cityPlayButton"));

    Tap("adRewardedButton");
    StepFor(6);
    // The back key must leave the ad open, since CloseVideo still has to find its close button.
    PressKey(Input::BackKey);
    CloseVideo();
    EXPECT_EQ(Money(), 300);
    EXPECT_EQ(GetServer().Requests("/ads/rewarded").size(), 1u);
    EXPECT_FALSE(FindVisible("adRewardedButton"));
    EXPECT_TRUE(CanTap("cityPlayButton"));
    // The event is counted for both showings, although only the second was paid.
    EXPECT_EQ(RecordedAnalytics::Events("vn_ads_impression_completed").size(), 2u);
}

TEST_F(RewardedVideo, TheCacheServesWithoutTheBackendAndNoDamageStopsTheStart)
{
    // Unreadable show history and a refused download together: the configuration cached by the
    // first start must still provide a video.
    VNObjectSerializer::Instance()->SerializeAndSave("_MediatorInfoState", std::string("no history"));
    GetServer().Inject({.path = "/ads-config", .status = 503});
    RestartToLobby();
    EXPECT_TRUE(GetsVideo());

    // Now both sources are useless, the cached file and the answer. There is no video, but the
    // lobby works.
    Files::Write(VNFile::GetPersistentFilePath("adconfig.json"), "{ torn");
    GetServer().Inject({.path = "/ads-config", .kind = Fault::Kind::Garbage});
    RestartToLobby();
    EXPECT_FALSE(GetsVideo());
    EXPECT_TRUE(CanTap("playButton"));
}

TEST_F(RewardedVideo, AnAnswerOfManyMoreLocationsStillServesTheGamesOwn)
{
    Json answer = ParseJson(Resources::LoadBytes("Server/ads").value()).value();
    Json& ours = answer.at("ads_json").at("types").at("incentivizedInterstitial");
    Json locations = Json::object();
    for (int location = 0; location < 300; ++location)
        locations[fmt::format("madeUp{}", location)] = {{"networks", {"vungle"}}};
    // The game's own locations are added after the 300 invented ones.
    for (const auto& [name, location] : ours.items())
        locations[name] = location;
    ours = locations;
    GetServer().Inject(
        {.path = "/ads-config/v1/configs", .count = Fault::Always, .status = 200, .body = ToText(answer)});
    // Events recorded before the restart stay in the list, so they are counted here and dropped
    // below.
    const std::size_t earlier = RecordedAnalytics::Events("vn_ads_request").size();
    RestartToLobby();
    StepFor(2);

    std::map<std::string, int> requests;
    for (const Json& request : RecordedAnalytics::Events("vn_ads_request") | std::views::drop(earlier))
        ++requests[request.value("vadlocation", "")];
    for (const AdLocation& location : AdLoader::VideoAdLocations())
        EXPECT_GE(requests[location.Name()], 1) << location.Name();
    // The game's own 2 locations and 256 others are served. Of the 300 invented ones 300 - 256 =
    // 44 are left out, which is the number in the log line.
    EXPECT_EQ(requests.size(), 2u + 256);
    EXPECT_EQ(CountLogged("names 44 more incentivizedInterstitial locations"), 1);
}

} // namespace
} // namespace Zarvex
