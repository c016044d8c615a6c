/*
 * Runs the notification system against the test device, with each Start standing for a new run of
 * the app. What was sent is checked in two places, the system's remembered records and the
 * device's schedule, because a cancel can change one and not the other. A click comes in through
 * the device settings, which must be set before Start.
 */
#include "modules/notifications/VNNotificationSystem.h"
#include "modules/tests/ModulesTest.h"
#include "platform/notifications/LocalNotifications.h"

namespace VNCore {
namespace {

using Notifications = ModulesTest;
using Platform::LocalNotifications;
using RecordedAnalytics::Events;

VNNotificationSystem& System()
{
    return *VNNotificationSystem::Instance();
}

TEST_F(Notifications, WhatWasSentIsRecognisedAndCancelledInTheNextRun)
{
    const std::string text = System().Send({100, "Sold", "Come and collect", 3600, "pawn"})->ToString();
    const auto cancelled = System().Send({200, "Gone", "", 60, "other"});
    // The copy has equal fields but another identity, so 200 leaves the schedule while its record
    // stays remembered.
    System().CancelNotification(std::make_shared<VNLocalNotification>(*cancelled));
    EXPECT_EQ(System().GetNotification(200), cancelled);
    EXPECT_FALSE(System().WasAppLaunchedByNotification());

    options.settings["device"]["clickedNotificationId"] = 100;
    Start();
    EXPECT_TRUE(System().WasAppLaunchedByNotification());
    EXPECT_THAT(Events("vn_notifications_clicked"),
                testing::ElementsAre(Json{{"is_local", 1}, {"notification_id", text}, {"notification_type", "pawn"}}));
    ASSERT_EQ(LocalNotifications::Schedule().size(), 1);
    EXPECT_EQ(LocalNotifications::Schedule()["100"]["delayMilliseconds"], 3'600'000);

    System().CleanNotifications();
    EXPECT_TRUE(LocalNotifications::Schedule().empty());
    Start();
    // Creates the system in the new run, which looks up the clicked id 100 and no longer finds its
    // record.
    System();
    EXPECT_EQ(CountLogged("Could not find the saved notification with id 100"), 1);
}

TEST_F(Notifications, OffAndroidNothingIsSentUntilThePlayerSwitchesThemOn)
{
    options.settings["device"]["platform"] = "IPhone";
    Start();
    EXPECT_EQ(System().Send({1, "", "", 60, ""}), nullptr);
    EXPECT_TRUE(LocalNotifications::Schedule().empty());

    System().EnableNotifications();
    Start();
    // This delay times 1000 does not fit in 64 bits, yet the send must still yield a record.
    EXPECT_NE(System().Send({1, "", "", std::numeric_limits<std::int64_t>::max(), ""}), nullptr);
    EXPECT_THAT(Events("vn_change_local_notification"), testing::ElementsAre(Json{{"vlocal_notification", 1}}));
}

} // namespace
} // namespace VNCore
