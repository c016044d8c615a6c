/*
 * Checks what AnalyticsService sends by driving the game's services and reading back the recorded
 * events and user properties. The fixture supplies one finished match whose figures can be summed
 * by hand. Other tests change the currencies, restart the game or skip time first, because the
 * service's figures depend on state kept between calls and between runs.
 */
#include "game/core/analytics/AnalyticsService.h"

#include "game/core/player/CharacterModel.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/player/ProgressionModel.h"
#include "game/core/tests/CoreTest.h"

namespace Zarvex {
namespace {

using namespace std::chrono_literals;
using RecordedAnalytics::UserProperty;

struct Analytics : CoreTest {
    static MatchReport Match()
    {
        // The local player owns the first and the last of four lots, one lot has no owner, and the
        // results hold a tie at 500 between "rival" and "me".
        return {.cityId = "City01",
                .sessionId = "seat",
                .roomId = "room",
                .startTime = Time::UtcNow() - 90s,
                .localPlayerId = "me",
                .lots = {{"me", 200, 350, 5}, {"rival", 900, 100, 2}, {"", 0, 80, 1}, {"me", 100, 450, 4}},
                .results = {{"leader", 700, 15}, {"rival", 500, 9}, {"me", 500, 9}, {"last", 200, -2}}};
    }
};

TEST_F(Analytics, AFinishedMatchSumsUpWhatThePlayerWon)
{
    const auto analytics = Service<AnalyticsService>();
    Service<CharacterModel>()->SelectCharacter("char2");
    // Expected to count as 3: the second 1 directly repeats the first and adds nothing, while the
    // 1 after the 2 counts again.
    for (const int lot : {1, 1, 2, 1})
        analytics->LogSkipCollect(lot);
    Await(analytics->LogMatchFinished(Match()));

    // The extreme values of an int must still give a readable text, with the trophies before the
    // bar and a question mark after it.
    Service<CurrencyModel>()->Put(R"({"currencies": {"rank": 2147483647, "trophies": -2147483648}})");
    Await(analytics->LogMatchFinished(Match()));

    const auto events = RecordedAnalytics::Events("match_finished");
    // The two lots of "me" give 200 + 100 = 300 paid, 350 + 450 = 800 in value and 5 + 4 = 9
    // items. Only "leader" has more profit than 500, so the position is 2 although "me" is listed
    // third. The duration of 90 comes from the start time 90 seconds ago.
    EXPECT_EQ(events.at(0), Json::parse(R"({"arena": "City01", "session_id": "seat", "room_id": "room",
        "current_arena_trophies": "0|40", "trophy_ammount": 9, "entry_fee": 300, "lockers_purchased": 2,
        "number_of_lockers": 4, "profit_ammount": 500, "total_cash_paid": 300, "total_cash_value": 800,
        "number_of_items": 9, "final_position": 2, "auction_duration": 90, "collect_skipped": 3,
        "character_picked": "Roxy"})"));
    // The first report used up the skips, so the second match starts from zero.
    EXPECT_EQ(events.at(1).at("collect_skipped"), 0);
    EXPECT_EQ(events.at(1).at("current_arena_trophies"), "-2147483648|?");
}

TEST_F(Analytics, AMatchThatWasNotRequestedInThisRunStartsInItsRoomsCity)
{
    // No LogMatchRequest came before, so the arena has to come from the report's cityId.
    Service<AnalyticsService>()->LogMatchStarted(Match());
    EXPECT_EQ(RecordedAnalytics::Events("match_started").at(0).at("arena"), "City01");
    EXPECT_THROW(Service<AnalyticsService>()->LogMatchRequest("Atlantis"), std::out_of_range);
}

TEST_F(Analytics, NewCurrenciesDescribeThePlayer)
{
    Service<ProgressionModel>()->SetNewRank(1);
    Service<CurrencyModel>()->Put(R"({"currencies": {"rank": 1, "trophies": 45, "softCurrency": 70}})");

    // User properties are recorded as text, whereas event parameters such as arena_number below
    // keep their number.
    EXPECT_EQ(UserProperty("trophies_total"), "45");
    EXPECT_EQ(UserProperty("max_arena_unlocked"), "City02");
    EXPECT_EQ(UserProperty("current_wallet_sc"), "70");
    EXPECT_EQ(RecordedAnalytics::Events("arena_unlocked").at(0).at("arena_number"), 1);
}

TEST_F(Analytics, TotalsGoOnAcrossRestartsAndADayCountsOnce)
{
    EXPECT_EQ(UserProperty("experiment_1"), std::nullopt);
    Service<AnalyticsService>()->IncrementLockersBought(2);
    // A second start on the same day must leave days_played at 1.
    Start();
    StepToStartFlow();
    EXPECT_EQ(UserProperty("days_played"), "1");

    GetServer().GetSwitches().remoteValues["experiment_1"] = "blue";
    // Three days pass but only one more of them is played, so the count goes to 2 and not to 4.
    SkipTime(72h);
    Start();
    StepToStartFlow();
    Service<AnalyticsService>()->IncrementLockersBought(1);
    EXPECT_EQ(UserProperty("days_played"), "2");
    // The 2 from before the restarts plus the 1 just added.
    EXPECT_EQ(UserProperty("lockers_bought_total"), "3");
    EXPECT_THAT(UserProperty("experiment_1"), testing::Optional(testing::HasSubstr("blue")));
}

TEST_F(Analytics, RemembersThreeScreensAndReportsTheLoadTimeOnce)
{
    const auto analytics = Service<AnalyticsService>();
    for (const char* screen : {"A", "B", "C", "D"})
        analytics->UpdateCurrentScreen(screen);
    // With room for the current screen and two earlier ones, the fourth update pushes out "A".
    EXPECT_EQ(UserProperty("screen_current"), "D");
    EXPECT_EQ(UserProperty("screen_previous1"), "C");
    EXPECT_EQ(UserProperty("screen_previous2"), "B");

    analytics->logLoadToHub();
    // The load was already reported for the hub, so this call must add no second event.
    analytics->logLoadToReconnect();
    const auto loads = RecordedAnalytics::Events("time_to_load_game");
    // Asserted rather than expected, since the next line reads the first element.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].at("location"), "hub screen");
}

} // namespace
} // namespace Zarvex
