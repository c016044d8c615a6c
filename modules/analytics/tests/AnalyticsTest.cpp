/*
 * Drives the hub and checks what the recorded services and the log received. The cases cover the
 * conversion of typed values, a provider that throws, and the format of revenue under a language
 * with a decimal comma.
 */
#include "modules/analytics/AnalyticsSystems.h"
#include "modules/analytics/VNAnalytics.h"
#include "modules/tests/ModulesTest.h"
#include "platform/analytics/AnalyticsSdk.h"

namespace VNCore {
namespace {

using Analytics = ModulesTest;
using RecordedAnalytics::Events;
using RecordedAnalytics::Lines;
using testing::ElementsAre;

TEST_F(Analytics, AnEventIsLoggedAndReachesBothServicesWithTypedValues)
{
    VNAnalytics::Instance()->SendEvent("bid",
                                       {{"city", "Reno"}, {"rival", std::nullopt}, {"won", true}, {"share", 0.5}});
    VNAnalytics::Instance()->SendEvent("idle", {});
    VNAnalytics::Instance()->SetScreen("Shop");

    // The flag arrives as the number 1 and the empty value as the text "null", while 0.5 stays a
    // number.
    const Json sent{{"city", "Reno"}, {"rival", "null"}, {"won", 1}, {"share", 0.5}};
    EXPECT_THAT(Events("bid"), ElementsAre(sent));
    EXPECT_EQ(nlohmann::json(Events("bid", "appEvents").at(0)), nlohmann::json(sent));
    EXPECT_EQ(CountLogged("[bid:\n    city=Reno,\n    rival=null,\n    won=1,\n    share=0.5]"), 1);
    EXPECT_EQ(CountLogged("[idle:]"), 1);
    EXPECT_EQ(Lines("analytics", "screen").at(0)["name"], "EmptyGame");
    // The name given to SetScreen is recorded as the class, not as the name.
    EXPECT_EQ(Lines("analytics", "screen").at(0)["class"], "Shop");
}

TEST_F(Analytics, AFailingProviderDoesNotKeepTheEventFromTheNext)
{
    // SendEvent has no catch around its loop, so this exception has to be contained below the hub.
    // The test expects the other service to get the event and the message to be logged once.
    struct Broken : Platform::AppEventsSdk {
        void ActivateApp() override {}
        void LogAppEvent(const std::string&, const Parameters&) override { throw std::runtime_error("out of order"); }
        void LogPurchase(float, const std::string&) override {}
    };
    Platform::Install<Platform::AppEventsSdk>(std::make_shared<Broken>());

    VNAnalytics::Instance()->SendEvent("bid", {});
    EXPECT_EQ(Events("bid").size(), 1);
    EXPECT_EQ(CountLogged("out of order"), 1);
}

TEST_F(Analytics, RevenueIsWrittenWithADecimalPointOnEveryDevice)
{
    // Portuguese writes 1,99 with a comma, so text formatted by the device's language would fail
    // the last check.
    options.settings["device"]["language"] = "Portuguese";
    Start();
    // Neither a purchase marked invalid nor any in a development build, which the tests are, reaches a provider.
    VNAnalytics::Instance()->LogPurchase("gems", 1.99f, "BRL", false);
    VNAnalytics::Instance()->LogPurchase("gems", 1.99f, "BRL", true);
    EXPECT_THAT(Events("af_purchase", "attribution"), ElementsAre());
    EXPECT_THAT(Lines("appEvents", "purchase"), ElementsAre());

    // Called on the provider directly, since the hub would drop the purchase in a development
    // build.
    VNAnalyticsAppsFlyer().LogPurchase("gems", 1.99f, "BRL");
    EXPECT_EQ(Events("af_purchase", "attribution").at(0)["af_revenue"], "1.99");
}

} // namespace
} // namespace VNCore
