/*
 * Checks the quiet hours on their own as plain arithmetic, then the reminders in a running game.
 * The second group sets remote values, leads the player to the lobby, takes the focus away and
 * reads what the platform has scheduled. Remote rules have to be set before the lobby is loaded,
 * and the clock is moved so that the expected delays do not depend on when the test runs.
 */
#include "engine/testing/gtest/EngineTest.h"
#include "game/core/player/PlayerProfile.h"
#include "game/core/player/ProgressionModel.h"
#include "game/shell/notifications/LocalNotificationController.h"
#include "modules/localization/Localization.h"
#include "platform/notifications/LocalNotifications.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(QuietHours, WhatFallsInsideThemWaitsForTheirEnd)
{
    // The windows cover one that runs over midnight, one within a day, and one whose start and end
    // coincide.
    const LocalNotificationConfig night{.finalHours = 8, .initialHours = 22};
    const LocalNotificationConfig smallHours{.finalHours = 6, .initialHours = 1};
    const LocalNotificationConfig instant{.finalHours = 3, .finalMinutes = 30, .initialHours = 3, .initialMinutes = 30};
    // Each case holds a window, a time of day and the wait expected there, with 0 for a time that
    // needs none.
    const std::tuple<LocalNotificationConfig, seconds, seconds> cases[] = {
        {night, 23h + 30min, 8h + 30min},
        {night, 3h, 5h},
        {night, 8h, 0s},
        {night, 22h, 10h},
        {night, 12h, 0s},
        {smallHours, 1h, 5h},
        {smallHours, 6h + 1s, 0s},
        {smallHours, 30min, 0s},
        {instant, 4h, 0s},
    };

    for (const auto& [window, time, delay] : cases)
        EXPECT_EQ(window.IsValidTime(time) ? 0s : window.DelayToSendNotification(time), delay) << time.count();
}

struct Reminders : HarnessTest<GameHarness> {
    void SetRemoteValue(const std::string& key, std::string value)
    {
        GetServer().GetSwitches().remoteValues[key] = std::move(value);
    }

    void SkipToLocalTime(seconds timeOfDay)
    {
        const auto local = floor<seconds>(Time::UtcNow()) + Time::LocalOffset(Time::UtcNow());
        // Adding a day before the remainder keeps the skip from being negative: from 15:00 to
        // 12:00 it is (12 - 15 + 24) % 24 = 21 hours.
        SkipTime((timeOfDay - (local - floor<days>(local)) + 24h) % 24h);
        Step();
    }

    /// What the device has scheduled once the player has left, by id; coming back cancels it.
    Json LeaveAndComeBack()
    {
        // Losing the focus makes the game schedule its reminders, so the schedule must be read
        // before the focus returns.
        Application::Current().SetFocused(false);
        Step();
        const Json schedule = Platform::LocalNotifications::Schedule();
        Application::Current().SetFocused(true);
        Step();
        EXPECT_TRUE(Platform::LocalNotifications::Schedule().empty());
        return schedule;
    }

    static std::vector<std::string> Ids(const Json& schedule)
    {
        std::vector<std::string> ids;
        for (const auto& [id, notification] : schedule.items())
            ids.push_back(id);
        return ids;
    }

    static double DelayHours(const Json& notification)
    {
        return notification["delayMilliseconds"].get<double>() / 3.6e6;
    }
};

TEST_F(Reminders, AreScheduledWhileThePlayerIsAwayAndNeverForTheNight)
{
    // The first two rules apply on day 0, the second with its number given as text. The third has
    // no text to show, and the fourth belongs to another day.
    SetRemoteValue("RetentionDaysLocalNotification",
                   R"([{"RuleDays": 0, "I2Message": "Notification.Retention.Tomorrow", "DaysToTrigger": 1},
                       {"RuleDays": "0", "I2Message": "Notification.Retention.Missed", "DaysToTrigger": 3},
                       {"RuleDays": 0, "I2Message": "no such text", "DaysToTrigger": 1},
                       {"RuleDays": 5, "I2Message": "Notification.Retention.Rivals", "DaysToTrigger": 1}])");
    StepToLobby();
    EditPlayer([](Server::Player& player) { player.currencies.trophies = 40, player.currencies.rank = 1; });
    ReloadLobby();
    const std::string name = Await(GameServices::GetService<PlayerProfile>()->GetPlayerName());

    const Json first = LeaveAndComeBack();
    // Both retention reminders ask for 100, so the second moves to 101; the city reminder keeps
    // its 300.
    ASSERT_THAT(Ids(first), ElementsAre("100", "101", "300"));
    EXPECT_EQ(first["100"]["title"], "Lockerfray");
    EXPECT_THAT(first["101"]["message"].get<std::string>(), HasSubstr("misses you, " + name));
    EXPECT_THAT(first["300"]["message"].get<std::string>(), HasSubstr("Harbor Point"));

    // Beyond day 0 the first rules no longer match, and day 5 is not reached, which leaves the
    // city reminder alone.
    SkipTime(48h);
    SkipToLocalTime(12h);
    // Two days from noon is noon again, outside the quiet hours, so the delay stays 48 hours. The
    // id follows the 300 of the first departure.
    EXPECT_EQ(DelayHours(LeaveAndComeBack().at("301")), 48);
    SkipToLocalTime(23h + 30min);
    // Two days from 23:30 falls in the night, so 8.5 hours are added to the 48, up to 08:00. The
    // tolerance allows for the time that the steps themselves take.
    EXPECT_NEAR(DelayHours(LeaveAndComeBack().at("302")), 56.5, 0.01);

    GameServices::GetService<LocalNotificationController>()->DisableNotifications();
    EXPECT_TRUE(LeaveAndComeBack().empty());
}

TEST_F(Reminders, ARunningSaleIsRemindedOfInItsOwnWords)
{
    // A text with braces in it, which is no format to be filled.
    SetRemoteValue("PawnShopLocalNotification",
                   R"({"I2Message": "Notification.Retention.Missed", "TriggerMinutes": 2})");
    StepToLobby();
    // At noon the reminder is not postponed, so its delay can be compared directly.
    SkipToLocalTime(12h);
    EditPlayer([](Server::Player& player) { player.AddItems({.itemId = "armchair", .quantity = 1}); });
    ReloadLobby();
    Tap("pawnShopButton");
    Tap("inventoryItem");
    StepFor(3);

    const Json schedule = LeaveAndComeBack();
    ASSERT_TRUE(schedule.contains("200"));
    // The placeholder stays as it is because the sale reminder uses the localised text without
    // filling in a name.
    EXPECT_THAT(schedule["200"]["message"].get<std::string>(), HasSubstr("misses you, {Player_Name}."));
    // A minute and a half left to the sale, counted up to whole minutes.
    EXPECT_NEAR(DelayHours(schedule["200"]), 2.0 / 60, 1e-6);
}

TEST_F(Reminders, UnusableRulesOfOneKindLeaveTheOthersAlone)
{
    EXPECT_TRUE(LeaveAndComeBack().empty());
    // An index that is no number makes reading the city rules fail, which must not affect the
    // retention rules.
    SetRemoteValue("ProgressionLocalNotification", R"([{"CityIndex": "first", "I2Message": "Notification.City02"}])");
    StepToLobby();

    EXPECT_THAT(Ids(LeaveAndComeBack()), ElementsAre("100"));
    // The rules are read at construction and not at each departure, so the error appears once.
    EXPECT_EQ(CountLogged("ProgressionLocalNotification is unusable"), 1);
}

} // namespace
} // namespace Zarvex
