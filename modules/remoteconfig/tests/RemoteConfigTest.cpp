/*
 * Tests how remote values, packaged defaults and the start of the app work together. The first
 * test calls the fallback rules directly with a table of texts; the others give the test server
 * its values or faults, start the app and read through VNApp::RemoteConfig. Starting more than
 * once in a test shows which values outlast a run. Values and faults have to be set before the
 * start that is to meet them.
 */
#include "modules/remoteconfig/IRemoteConfig.h"
#include "modules/remoteconfig/RemoteConfigFallbackStrategy.h"
#include "modules/tests/ModulesTest.h"

namespace VNCore {
namespace {

using namespace std::chrono_literals;

// Members ties each JSON key to a field, so the names must match those inside the "tuning" value.
struct Tuning {
    static void Members(auto& self, auto member)
    {
        member("speed", self.speed);
        member("limits", self.limits);
    }

    double speed = 0;
    std::map<std::string, int> limits;
};

class RemoteConfig : public ModulesTest {
protected:
    void SetUp() override { ServerHarness::Start(); }
    static std::string Value(const std::string& key) { return VNApp::RemoteConfig()->GetValue(key); }
};

TEST_F(RemoteConfig, ARemoteValueIsCompletedByItsDefault)
{
    // A remote of nullopt stands for a key without a remote value, an expected one for a pair in
    // which neither text is usable.
    struct Case {
        std::optional<std::string> remote;
        std::string packaged;
        std::optional<std::string> expected;
    };
    // An object is completed member by member, but an array is taken whole: [1,2] over [3,4,5]
    // gives two elements. In the last case z is only remote and stays, d is only packaged and is
    // added, and b is 7 against an object, so the packaged object wins. Numbers, flags and null
    // come out as text there, while {"a":1} with an empty packaged text passes unchanged.
    const Case cases[]{
        {std::nullopt, R"("3")", R"("3")"},
        {"", R"("3")", ""},
        {R"({"a":1})", "", R"({"a":1})"},
        {"5", R"("3")", "5"},
        {"groupA", R"("a [quoted\"] bracket")", "groupA"},
        {R"(odd")", R"("3")", R"("3")"},
        {"closed]", "[1]", "[1]"},
        {"5", R"(odd")", "5"},
        {R"(odd")", "{", std::nullopt},
        {"5", "[1]", "[1]"},
        {R"({"a":1})", "[1,2]", R"(["1","2"])"},
        {R"({"a":[1,2]})", R"({"a":[3,4,5]})", R"({"a":["1","2"]})"},
        {R"({"z":true,"a":1,"b":7})", R"({"a":0,"b":{"c":2},"d":null})",
         R"({"z":"true","a":"1","b":{"c":"2"},"d":"null"})"},
    };
    for (const auto& [remote, packaged, expected] : cases)
        EXPECT_EQ(RemoteConfigFallbackStrategy::Complement(remote, packaged), expected) << packaged;
    EXPECT_EQ(CountLogged("Type mismatch between remote"), 3);
}

TEST_F(RemoteConfig, FetchedValuesAreActivatedAndStillCountAtAStartWithoutTheServer)
{
    GetServer().GetSwitches().remoteValues = {
        {"tuning", R"({"speed":9})"}, {"experiment_1", "blue"}, {"experiment_2", "empty"}, {"experiment_3", "red"}};
    Start();
    EXPECT_EQ(CountLogged("Fetch Completed. Timeout: False."), 1);
    EXPECT_EQ(RecordedAnalytics::UserProperty("experiment_1"), "blue");
    // Served like the first one, yet it must not become a user property.
    EXPECT_EQ(RecordedAnalytics::UserProperty("experiment_3"), std::nullopt);

    // With this fault the second start runs into the time limit. The speed of 9 can then only come
    // from the first start, while limits is filled in from the default.
    GetServer().Inject({.path = "/remote-config"});
    Start();
    EXPECT_EQ(CountLogged("[VNRemoteConfig] Timeout, move on."), 1);
    EXPECT_EQ(Value("tuning"), R"({"speed":"9","limits":{"low":"2"}})");
    // The inner quotation marks show a packaged default; a fetched 5 is read back without them.
    EXPECT_EQ(Value("lives"), R"("3")");
    EXPECT_THAT(VNApp::RemoteConfig()->GetValue<std::vector<std::string>>("names").value(),
                testing::ElementsAre("a", "b"));
    EXPECT_EQ(VNApp::RemoteConfig()->GetValue<int>("unknown"), std::nullopt);
    EXPECT_EQ(CountLogged("unknown key not found in default values!"), 1);
}

TEST_F(RemoteConfig, NumbersAndFlagsAreReadAlsoFromTheirTextAsTheDefaultsGiveThem)
{
    GetServer().GetSwitches().remoteValues = {{"tuning", R"({"speed":1.5})"}};
    Start();
    const auto remoteConfig = VNApp::RemoteConfig();
    EXPECT_EQ(remoteConfig->GetValue<int>("lives"), 3);
    EXPECT_EQ(remoteConfig->GetValue<bool>("isHard"), true);
    const Tuning tuning = remoteConfig->GetValue<Tuning>("tuning").value();
    EXPECT_EQ(tuning.speed, 1.5);
    EXPECT_EQ(tuning.limits, (std::map<std::string, int>{{"low", 2}}));
    EXPECT_THAT(remoteConfig->GetValue<std::vector<std::string>>("names").value(), testing::ElementsAre("a", "b"));
    // Text is converted only where it fits: "a" is no number, so the whole list is refused.
    EXPECT_THROW(remoteConfig->GetValue<std::vector<int>>("names"), FormatException);
    // Elsewhere text stays text.
    EXPECT_THROW(FromJson<int>(Json("3")), FormatException);
}

TEST_F(RemoteConfig, AnAnswerWithoutValuesLeavesTheActiveOnesForThisAndLaterStarts)
{
    GetServer().GetSwitches().remoteValues = {{"lives", "5"}};
    Start();
    ASSERT_EQ(Value("lives"), "5");

    // An answer that succeeds but holds no values must not clear the 5 that was activated before.
    GetServer().Inject({.path = "/remote-config", .status = 200, .body = "{}"});
    Start();
    EXPECT_EQ(Value("lives"), "5");
    GetServer().Inject({.path = "/remote-config"});
    Start();
    EXPECT_EQ(Value("lives"), "5");
}

TEST_F(RemoteConfig, StartUpWaitsTenSecondsAndALateAnswerIsStillActivated)
{
    GetServer().GetSwitches().remoteValues = {{"lives", "5"}, {"experiment_1", "late"}};
    GetServer().Inject({.path = "/remote-config", .kind = Fault::Kind::Delay, .delay = 13s});
    // Launch and StepFor let the test look at an unfinished start. The clock reaches 9.5, 11.5 and
    // 14.5 seconds: before the limit of ten, between it and the answer at 13, and after that
    // answer.
    Launch();
    StepFor(9.5);
    EXPECT_FALSE(VNApp::IsInitialized());
    StepFor(2);
    EXPECT_TRUE(VNApp::IsInitialized());
    EXPECT_EQ(Value("lives"), R"("3")");

    StepFor(3);
    EXPECT_EQ(Value("lives"), "5");
    // The timeout has completed the start already, so the late answer changes the values but
    // neither logs a second completion nor sets the user property.
    EXPECT_EQ(CountLogged("Fetch Completed."), 1);
    EXPECT_EQ(RecordedAnalytics::UserProperty("experiment_1"), std::nullopt);
}

} // namespace
} // namespace VNCore
