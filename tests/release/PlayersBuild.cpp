// Checks the answers in which the build that players run differs from a development build: players_build
// It only passes in that build, and is the one place where its answers are tried.

#include "ads/networks/ironsource/IronSourceInitializer.h"
#include "framework/app/BuildConfig.h"
#include "game/shell/notifications/RetentionDaysNotification.h"
#include "modules/VNApp.h"
#include "modules/analytics/VNAnalytics.h"
#include "modules/dlc/DLCManager.h"
#include "modules/localization/Localization.h"
#include "tests/harness/game/GameHarness.h"

#include <QGuiApplication>

using namespace VNCore;
using RecordedAnalytics::Events;
using RecordedAnalytics::Lines;

namespace {

// Both Require and the handler in main add to this list, and the run succeeds only if it is still
// empty at the end.
std::vector<std::string> failures;

/// Goes on after a failure, so that one run tells every answer that is wrong.
void Require(bool condition, const std::string& failure)
{
    if (!condition)
        failures.push_back(failure);
}

void TextsWithoutATranslationAreNull(GameHarness& game)
{
    const std::string text = Localization::Get("noSuchText");
    Require(text.empty(), "a missing text reads " + text);
    // The count is exact, so the lookup above has to log once: neither silence nor a repeated line
    // passes.
    Require(game.CountLogged("Key noSuchText was not found in language") == 1, "a missing text was not logged");
}

// Sends two purchases that differ in their last argument, true for coinPouch and false for forged.
// Each provider must then hold one entry, the coinPouch one; two entries would mean that forged
// got through as well.
void ValidPurchasesReachTheProviders()
{
    VNAnalytics::Instance()->LogPurchase("coinPouch", 1.99f, "USD", true);
    VNAnalytics::Instance()->LogPurchase("forged", 5.0f, "USD", false);

    const auto purchases = Lines("appEvents", "purchase");
    // The size is tested first, so an empty list is never indexed. The message is built even when
    // the check passes, so it too reads only the size.
    Require(purchases.size() == 1 && purchases[0].at("currency") == "USD",
            fmt::format("the app events got {} purchases", purchases.size()));
    const auto attributed = Events("af_purchase", "attribution");
    Require(attributed.size() == 1 && attributed[0].at("af_content_id") == "coinPouch",
            fmt::format("attribution got {} purchases", attributed.size()));
}

/// NDEBUG leaves the JSON library's preconditions unchecked unless the build checks them itself.
void JsonPreconditionsHold()
{
    // The object must be const: on a mutable one the subscript would add the missing member
    // instead of requiring it to exist.
    const Json empty = Json::object();
    bool isRefused = false;
    try {
        (void)empty["missing"];
    } catch (const std::logic_error&) {
        isRefused = true;
    }
    Require(isRefused, "a const subscript of a missing JSON member passes unchecked");
}

void DevelopmentToolsStayOff(GameHarness& game)
{
    Require(!BuildTools::BuildConfig::Get().DebugBuild(), "the build calls itself a debug build");
    Require(game.CountLogged("[Dependency check] log level Assert") == 1, "the outside services log verbosely");

    const auto dlc = std::dynamic_pointer_cast<DLC::DLCManager>(VNApp::DLC());
    // Declared with plain auto, this holds a value of its own, so the comparison below is not of
    // the path with itself.
    const auto packaged = dlc->LocalPath();
    dlc->SetLocalPath("elsewhere");
    Require(dlc->LocalPath() == packaged, "the content's folder could be moved");

    Require(!Zarvex::RetentionDaysNotification::GetRetentionNotificationForTest(10), "testers' notifications are sent");

    Ads::NetworkParameters parameters;
    parameters.SpecificInfo = {{"appKey", "players"}, {"instanceIdIncentivized", "video"}};
    // Run for what it logs. The counts of zero below would also hold without this call, so they
    // must come after it.
    Ads::IronSourceInitializer().Initialize(
        {"supersonic", parameters, BuildTools::BuildConfig::Get(), false, *VNApp::KestrelEventProxy()});
    Require(game.CountLogged("integration validated") == 0 && game.CountLogged("AdvertiserId") == 0,
            "an ad network checks its integration and logs the advertiser id");
}

} // namespace

int main(int argc, char* argv[])
{
    Application::PrepareProcess(false);
    const QGuiApplication qt(argc, argv);
    try {
        GameHarness game;
        game.Start();
        game.StepToLobby();
        TextsWithoutATranslationAreNull(game);
        ValidPurchasesReachTheProviders();
        DevelopmentToolsStayOff(game);
        JsonPreconditionsHold();
    } catch (const std::exception& error) {
        // An exception skips the checks that were still to come, but the failures gathered before
        // it are kept and printed along with it.
        failures.push_back(error.what());
    }
    for (const std::string& failure : failures)
        fmt::print(stderr, "FAILED: {}\n", failure);
    if (failures.empty())
        fmt::print("The players' build answers as a release build.\n");
    return failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
