/*
 * Sends requests to the harness's server, which can be told to misbehave and keeps what it
 * received, and steps time forward to reach the limits.
 */
#include "framework/web/WebRequests.h"

#include "engine/testing/gtest/EngineTest.h"
#include "framework/utilities/Utils.h"
#include "tests/harness/server/ServerHarness.h"

namespace VNCore {
namespace {

using Web = HarnessTest<ServerHarness>;

TEST_F(Web, AnErrorStatusReachesTheHandlerWithItsBody)
{
    HttpResponse handled;
    const auto keep = [&](const HttpResponse& response) { handled = response; };
    Await(WebRequests::PostRequestVNServer("/nowhere", "a=b c", WebRequests::BaseHeader(), keep, true));

    EXPECT_TRUE(WebRequests::HasError(handled));
    EXPECT_THAT(handled.body, testing::HasSubstr("errors/404"));
    EXPECT_EQ(GetServer().Requests("/nowhere").at(0).body, "a=b c");
}

TEST_F(Web, ASilentServerEndsInTheTimeOut)
{
    GetServer().Inject({.path = "/probe", .kind = Server::Fault::Kind::Silence});
    const HttpCall call = WebRequests::GetRequestVNServer("/probe", {}, {}, false);
    // The default limit is 15 seconds: at 14 the call still runs, and the 2 that Await allows
    // carry it past the end.
    StepFor(14);
    EXPECT_TRUE(call.IsRunning());
    EXPECT_TRUE(WebRequests::HasError(Await(call, 2)));
}

TEST_F(Web, TheInternetCheckKeepsItsAnswerForASecondWhateverTheWallClockDoes)
{
    EXPECT_TRUE(Await(Utils::CheckInternetConnection()));
    // A new probe would now give false, so true after half a second must be the kept answer.
    GetServer().Inject({.path = "/probe", .status = 299});
    StepFor(0.5);
    EXPECT_TRUE(Await(Utils::CheckInternetConnection()));

    // The wall clock goes back an hour, yet 0.5 + 0.6 seconds have been stepped, which is over one
    // second, so the server is asked again.
    Time::SetWallClock(Now() - std::chrono::hours(1));
    StepFor(0.6);
    EXPECT_FALSE(Await(Utils::CheckInternetConnection()));
    EXPECT_EQ(GetServer().Requests("/probe").size(), 2u);
}

} // namespace
} // namespace VNCore
