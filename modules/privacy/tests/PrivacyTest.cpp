/*
 * Checks that an open consent question holds up the start, that an answer survives a restart, and
 * that the legal pages open with this app and language in their address. The solver here hands out
 * a promise that the test settles itself, so the test decides when the waiting ends. The restart
 * reuses the same solver, which lets its counter show whether the player was asked again.
 */
#include "engine/device/Device.h"
#include "framework/storage/LibraryDatabase.h"
#include "modules/privacy/IPrivacyPolicy.h"
#include "modules/tests/ModulesTest.h"

namespace VNCore {
namespace {

using Privacy = ModulesTest;
using testing::ElementsAre;
using testing::EndsWith;

struct Solver : IUserConsentSolver {
    Task<> SolveConsent() override
    {
        ++questions;
        return answer;
    }

    Promise<> answer;
    int questions = 0;
};

TEST_F(Privacy, StartUpWaitsForTheSolverOnlyWhileTheQuestionIsOpen)
{
    const auto solver = std::make_shared<Solver>();
    arguments.UserConsentSolver = solver;
    Launch();
    // 15 is longer than the 10 that remote config waits, so that limit is not what still holds up
    // the start.
    StepFor(15);
    EXPECT_FALSE(VNApp::IsInitialized());
    solver->answer.Reject(std::runtime_error("no dialog"));
    StepUntilReady();
    EXPECT_EQ(CountLogged("no dialog"), 1);
    EXPECT_FALSE(VNApp::PrivacyPolicy()->HasConsented());

    VNApp::PrivacyPolicy()->SetConsent(false);
    VNApp::PrivacyPolicy()->SetConsent(true);
    Start();
    EXPECT_TRUE(VNApp::PrivacyPolicy()->HasConsented());
    EXPECT_EQ(solver->questions, 1);
    // Stored by name, not as the number 2.
    EXPECT_EQ(LibraryDatabase::Instance().LoadById<VNObjectToDisk>("_VN_PrivacyPolicyConsentState")->data,
              R"("Accepted")");
    // The first answer has no earlier one to report, so previous_status is missing there.
    EXPECT_THAT(RecordedAnalytics::Events("vn_privacy_consent_changed"),
                ElementsAre(Json{{"new_status", 0}}, Json{{"new_status", 1}, {"previous_status", 0}}));
}

TEST_F(Privacy, TheLegalPagesOpenForThisAppInTheDevicesLanguage)
{
    options.settings["device"]["language"] = "Portuguese";
    Start();
    std::vector<std::string> opened;
    Device::UrlOpened().Add([&](const std::string& url) { opened.push_back(url); });

    VNApp::PrivacyPolicy()->OpenPrivacyPolicy();
    VNApp::PrivacyPolicy()->OpenTermsOfService();
    EXPECT_THAT(opened, ElementsAre(EndsWith("/legal/privacy?app=com.vendrel.lockerfray&locale=Portuguese"),
                                    EndsWith("/legal/terms?app=com.vendrel.lockerfray&locale=Portuguese")));
    EXPECT_EQ(RecordedAnalytics::Events("vn_opened_pp").size(), 1);
    EXPECT_EQ(RecordedAnalytics::Events("vn_opened_tos").size(), 1);
}

} // namespace
} // namespace VNCore
