/*
 * Operates the debug console as a user would, by tapping and holding its buttons in a started app,
 * and reads the results from its labels, the scene dump and LogConfig. The Console fixture starts
 * a build with the debug settings on and opens the console before each of its tests. The
 * configuration and the stopwatch are tested without that fixture.
 */
#include "framework/app/tests/AppTest.h"
#include "framework/console/DebugLogConfig.h"
#include "framework/console/DebugStopWatch.h"
#include "framework/console/VNDebugUI.h"
#include "framework/logging/LogConfig.h"
#include "framework/storage/ObjectJson.h"
#include "platform/crashes/LocalCrashReporter.h"

namespace VNCore {
namespace {

using namespace testing;

struct Console : Testing::AppTest {
    // Set in the constructor, so that the settings are in place when SetUp calls Start.
    Console() { options.settings["build"] = {{"debugTools", true}, {"debugLogs", true}}; }

    void SetUp() override
    {
        Start();
        StartUp();
        Tap("debugUiButton");
        StepFor(0.2);
    }

    // The time stepped between press and release is what the console measures as the length of the
    // press.
    void Hold(std::string_view button, double seconds)
    {
        Press(FindVisible(button).Position().toPointF());
        StepFor(seconds);
        Release();
        Step();
    }

    std::string Line(int index)
    {
        return Find<VNDebugUI>()->Object().FindChild(fmt::format("Log{}", index)).Get<Label>()->Text();
    }
};

TEST_F(Console, ShowsTheNewestLinesFirstAndNoneThatAFilterHides)
{
    Tap("clearLogs");
    VNDebug::LogInfo("from the game", "", SourceTypes::Game);
    VNDebug::Log("chatter", "", SourceTypes::Game);
    VNDebug::LogInfo("<b>from ads", "", SourceTypes::Ads);
    Step();
    // The tag must come through as written. "chatter" takes Log198, which puts the first message
    // in Log197.
    EXPECT_THAT(Line(199), EndsWith("<b>from ads"));
    EXPECT_THAT(Line(197), EndsWith("from the game"));

    // The info level hides "chatter" and the ads toggle hides the ads line, so one line is left
    // and the label after it must be emptied.
    for (const char* control : {"configLogs", "infoLogLevelBtn", "togAds", "showLogs"})
        Tap(control);
    Step();
    EXPECT_THAT(Line(199), EndsWith("from the game"));
    EXPECT_EQ(Line(198), "");
    // Seven types have a toggle besides All; with ads off, the other six are listed one by one.
    EXPECT_THAT(LogConfig::Get().SrcTypesFilter, SizeIs(6));

    for (const char* control : {"configLogs", "togSrcTypeAll", "togShouldSendToRemote"})
        Tap(control);
    EXPECT_THAT(LogConfig::Get().SrcTypesFilter, ElementsAre(SourceTypes::All));
    EXPECT_TRUE(LogConfig::Get().ShouldSendToDatadog);
}

TEST_F(Console, ShowsWhatTheGameHandsOverLaterAndMakesWayForItsTools)
{
    VNDebugUI::SetAdsConfig("waterfall");
    Tap("showAdsConfig");
    EXPECT_THAT(ToText(Dump()), HasSubstr("waterfall"));

    Tap("showBuildInfo");
    EXPECT_THAT(ToText(Dump()), HasSubstr("gameBuildKey"));

    int opened = 0;
    // Fails the test if the replaced action is ever run.
    VNDebugUI::AddTool("QA", [] { FAIL(); });
    VNDebugUI::AddTool("QA", [&] { ++opened; });
    Tap("toolQA");
    StepFor(0.2);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(FindVisible("showLogs"));
}

TEST_F(Console, OnlyLongPressesCrashTheAppOrHideTheConsole)
{
    struct Reporter : Platform::LocalCrashReporter {
        MOCK_METHOD(void, ForceCrash, (), (override));
    };
    // A strict mock fails on a call that nothing expects. The expectation is set only after the
    // 2.8 second press, so a crash from that press would be caught.
    const auto reporter = std::make_shared<StrictMock<Reporter>>();
    Platform::Install<Platform::CrashReporter>(reporter);
    Hold("crashButton", 2.8);
    EXPECT_CALL(*reporter, ForceCrash);
    Hold("crashButton", 3.2);

    // The two presses lie on either side of the 2 second limit for hiding.
    Hold("debugUiButton", 1.8);
    EXPECT_TRUE(FindVisible("debugUiButton"));
    Hold("debugUiButton", 2.2);
    EXPECT_FALSE(FindVisible("debugUiButton"));
}

TEST_F(Console, ThePackagedBuildHasNone)
{
    options.settings.erase("build");
    // SetUp has already started a debug build, so the app must start again without those settings.
    Start();
    StartUp();
    EXPECT_FALSE(Find<VNDebugUI>());
}

TEST(DebugLogConfig, ACornerOfNoKnownNameIsTheFirstAndTheOtherSettingsStillCount)
{
    const auto config = FromJson<DebugLogConfig>(ParseJson(R"({"AnchorPosition": "Middle", "LogToDataDog": true,
        "ErrorColor": "pink"})")
                                                     .value());
    EXPECT_EQ(config.AnchorPosition, DebugUiPosition::TopLeft);
    EXPECT_TRUE(config.LogToDataDog);
    EXPECT_EQ(config.ErrorColor, "pink");
    EXPECT_EQ(FromJson<DebugLogConfig>(ParseJson(R"({"AnchorPosition": "BottomRight"})").value()).AnchorPosition,
              DebugUiPosition::BottomRight);
    // A corner that is not text at all is an error, unlike an unknown name, which falls back to
    // the first corner.
    EXPECT_THROW(FromJson<DebugLogConfig>(ParseJson(R"({"AnchorPosition": [2]})").value()), FormatException);
}

using StopWatch = EngineTest;

TEST_F(StopWatch, LogsOnlyInABuildThatAsksForIt)
{
    for (const bool isAsked : {false, true}) {
        options.settings["build"]["debugStopwatch"] = isAsked;
        // Begins a new run in each pass, so that the build configuration is read with the changed
        // flag.
        Start();
        DebugStopWatch("loading", SourceTypes::Ads).FinishTimer();
        EXPECT_EQ(CountLogged("timer loading total time: 00:"), isAsked ? 1 : 0);
    }
}

} // namespace
} // namespace VNCore
