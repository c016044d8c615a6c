/*
 * Runs the app against recorded services to check install and session reports, the session
 * interval and the rating prompt. The interval test builds its own Session with a clock it can
 * move, while the others use the modules of the running app.
 */
#include "engine/device/Device.h"
#include "modules/analytics/VNAnalytics.h"
#include "modules/appevents/Session.h"
#include "modules/tests/ModulesTest.h"

namespace VNCore {
namespace {

using namespace std::chrono_literals;
using AppEvents = ModulesTest;
using RecordedAnalytics::Events;
using RecordedAnalytics::UserProperty;
using testing::ElementsAre;

TEST_F(AppEvents, TheInstallIsReportedOnceAndASessionAtEveryStart)
{
    // Sessions report themselves as resumed with a load time of zero, even at start-up. The
    // install carries the measured values instead.
    const Json session{{"device_status", "online"}, {"resumed_app", 1}, {"load_duration_mili", 0}};
    EXPECT_THAT(Events("vn_session_start"), ElementsAre(session));
    EXPECT_EQ(Events("vn_install").at(0)["resumed_app"], 0);
    EXPECT_GT(Events("vn_install").at(0)["load_duration_mili"], 0);
    EXPECT_EQ(UserProperty("sound_state"), "100-sfx_off-speaker-app");
    EXPECT_TRUE(UserProperty("creation_date"));

    // A volume of 0.999 becomes 99, not 100, because the percentage is cut off rather than
    // rounded.
    options.settings["device"]["audio"] = {{"volume", 0.999}, {"earphones", true}, {"backgroundSound", true}};
    Start();
    // The second start adds a session but no second install.
    EXPECT_EQ(Events("vn_install").size(), 1);
    EXPECT_EQ(UserProperty("cumulative_sessions"), "2");
    EXPECT_EQ(UserProperty("sound_state"), "99-sfx_off-earphones-back");
}

TEST_F(AppEvents, OnlyAnAbsenceLongerThanTheIntervalStartsASession)
{
    struct Clock : ITimeService {
        DateTime UtcNow() const override { return now; }
        DateTime now;
    };
    const auto clock = std::make_shared<Clock>();
    // Initialize is not called, so the count of starts begins at zero.
    Session session(1800s, clock, VNAnalytics::Instance(), std::make_shared<AppAnalytics>(VNAnalytics::Instance()));
    int starts = 0;
    session.SessionStart.Add([&](ISession& sender) { starts += &sender == &session; });

    // The expected numbers are running totals. An absence of exactly 1800 s starts nothing, 200 ms
    // more starts one session, and 1 ms leaves the total at one.
    for (const auto& [absence, expected] : {std::pair{1'800'000ms, 0}, {1'800'200ms, 1}, {1ms, 1}}) {
        session.NotifyLostFocus();
        clock->now += absence;
        session.NotifyAppResume();
        // Both notices follow a single absence, which must still count once.
        session.NotifyGotFocus();
        EXPECT_EQ(starts, expected);
    }
}

TEST_F(AppEvents, TheRatingPromptComesBackOnlyAfterLater)
{
    std::vector<std::string> opened;
    Device::UrlOpened().Add([&](const std::string& url) { opened.push_back(url); });
    const auto rating = VNApp::Rating();

    for (const auto& [answer, comesBack] : {std::pair{&IRatingProvider::LaterButton, true},
                                            {&IRatingProvider::NeverButton, false},
                                            {&IRatingProvider::RateButton, false}}) {
        // Lifts the block left by the previous answer, so that each one is judged alone.
        rating->ClearUserRatingHistory();
        ((*rating).*answer)();
        const std::size_t scenes = Scenes::LoadedNames().size();
        rating->ShowRatingPopUp("EmptyGame");
        // The scenes are counted again only after a step, which gives the added scene time to
        // load.
        Step();
        EXPECT_EQ(Scenes::LoadedNames().size() > scenes, comesBack);
    }
    EXPECT_THAT(Events("vn_rating"),
                ElementsAre(Json{{"rating", "later"}}, Json{{"rating", "never"}}, Json{{"rating", "rate"}}));
    // A single address is expected, so neither "later" nor "never" may open the store.
    EXPECT_THAT(opened, ElementsAre(testing::EndsWith("/store/apps/details?id=com.vendrel.lockerfray")));
}

} // namespace
} // namespace VNCore
