/*
 * Runs cloud saves end to end against a test server, with real taps on the conflict screen. The
 * tests cover a transfer between two devices, each way out of the conflict screen, syncs that fail
 * before the player is asked, and the timing of auto-save. Most start with Connect, then judge the
 * result by the requests the server received, the analytics events and the player's coins. Server
 * failures are injected just before the transfer that should meet them, so the order of the steps
 * matters.
 */
#include "framework/saves/SaveFileEncoder.h"
#include "modules/cloudsave/DefaultCloudSaveConflictView.h"
#include "modules/cloudsave/ICloudSaveServices.h"
#include "modules/cloudstorage/ICloudStorage.h"
#include "modules/credits/ICredits.h"
#include "modules/identity/IAuthProvider.h"
#include "modules/localization/Localization.h"
#include "modules/shop/IShop.h"
#include "modules/tests/ModulesTest.h"

namespace VNCore {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using enum CloudSaveConflictSolution;
using enum VNStatusCode;

class CloudSave : public ModulesTest {
protected:
    CloudSave()
    {
        // There is no bootstrap scene here, so the tests relaunch by themselves.
        arguments.SaveArchiveEvents.SaveRestored = [] {};
        // The two seconds let a download survive one injected failure, while zero makes an upload
        // fail at the first.
        arguments.CloudStorageCustomParams = {.MaxDownloadRetryTime = 2s, .MaxUploadRetryTime = 0s};
    }

    static ICloudSaveServices& Cloud() { return *VNApp::CloudSave(); }
    static std::string Path() { return "cloud-save-kestrel/" + VNApp::Auth()->GetGameUserId(); }
    static double Coins() { return VNApp::Credits()->GetCreditValue("coins"); }
    // Needs at least one recorded restore, because back() on an empty list is undefined.
    static Json LastRestore() { return RecordedAnalytics::Events("vn_cloud_restore").back(); }

    // Called again after a start with a new data folder, so that the second device signs in as the
    // same game user and finds the same stored file.
    void Connect()
    {
        Localization::Init();
        Await(VNApp::Auth()->LoginWithInstallation());
        LogInAs("1001");
        Cloud().EnableServices();
    }

    // Counts attempts, failed ones included, and leaves downloads out. The server's record goes on
    // across a restart of the app.
    long Uploads() { return std::ranges::count(GetServer().Requests("/storage/"), "PUT", &Server::Request::method); }

    // Turns success into an OK status with its own text, so a task that wrongly succeeds fails the
    // comparison in the test.
    template <class T>
    VNException FailureOf(const Task<T>& task)
    {
        try {
            Await(task);
        } catch (const VNException& error) {
            return error;
        }
        return {"It succeeded", OK};
    }
};

TEST_F(CloudSave, ASaveGoesToAnotherDeviceThroughTheConflictScreen)
{
    Connect();
    // With nothing stored yet, the sync keeps the local save without asking and without uploading.
    EXPECT_EQ(Await(Cloud().Sync(false)).ConflictSolution, Local);
    EXPECT_EQ(Uploads(), 0);

    const auto pouch = VNApp::Shop()->GetProduct("coinPouch");
    ASSERT_TRUE(VNApp::Shop()->BuyWithCredits(*pouch, pouch->CreditPaymentMethods().at(0)));
    VNApp::Credits()->SetCredits("coins", 777, "test");
    const std::string saveId = Await(Cloud().Upload(false)).Header.CloudSaveID;
    EXPECT_THAT(GetServer().Requests("/storage/").back().Header("x-storage-metadata"), HasSubstr("cloudSaveID"));

    // A day between the saves makes their dates differ on the screen, 3/2 for the stored one and
    // 3/3 for the new one. The separate folder gives the second device its own local data.
    SkipTime(24h);
    options.dataFolder /= "second-device";
    Start();
    Connect();
    // Not awaited yet, since the task can end only after the taps below.
    const auto sync = Cloud().Sync(true);
    Tap("selectLocalButton");
    EXPECT_THAT(TextOf("ConfirmDescriptionText"), HasSubstr("Current"));
    Tap("backToChoiceButton");
    EXPECT_THAT(TextOf("LocalInformation"), HasSubstr("3/3/2026 12:00:"));
    EXPECT_THAT(TextOf("RemoteInformation"), HasSubstr("3/2/2026 12:00:"));
    Tap("selectRemoteButton");
    // Picking a save is not enough; the sync waits for the confirmation.
    EXPECT_TRUE(sync.IsRunning());
    Tap("ConfirmButton");
    EXPECT_EQ(Await(sync).ConflictSolution, Remote);
    EXPECT_FALSE(FindVisible("CloudSaveConflictScreen"));

    // The restored coins and purchase are read after a relaunch, which loads the save that the
    // sync put in place.
    Relaunch();
    EXPECT_EQ(Coins(), 777);
    EXPECT_EQ(VNApp::Shop()->GetProduct("coinPouch")->PurchaseCount(), 1);
    EXPECT_EQ(
        LastRestore(),
        (Json{{"cloud_save_id", saveId}, {"trigger", "auto"}, {"save_chosen", "cloud"}, {"solution_source", "user"}}));
    // Still the first device's upload: choosing the stored save sends nothing back.
    EXPECT_EQ(Uploads(), 1);
}

TEST_F(CloudSave, KeepingTheLocalSaveUploadsItAndEveryOtherWayOutChangesNothing)
{
    Connect();
    Await(Cloud().Upload(false));
    VNApp::Credits()->SetCredits("coins", 5, "test");

    const auto replaced = Cloud().Sync(false);
    StepUntil([&] { return CanTap("selectLocalButton"); });
    // A second sync while the screen is open takes over the question and makes the first one fail.
    const auto cancelled = Cloud().Sync(false);
    EXPECT_THAT(FailureOf(replaced).what(), HasSubstr("Requested another solution."));
    Tap("cancelConflictButton");
    EXPECT_EQ(FailureOf(cancelled).ErrorCode(), OPERATION_CANCELLED);
    EXPECT_EQ(LastRestore()["save_chosen"], "canceled");

    const auto abandoned = Cloud().Sync(false);
    StepUntil([&] { return CanTap("selectLocalButton"); });
    // Closes the screen without an answer, which has to end the waiting sync as cancelled.
    Find<DefaultCloudSaveConflictView>()->Close();
    EXPECT_EQ(FailureOf(abandoned).ErrorCode(), OPERATION_CANCELLED);
    // Only the upload from the start of the test; replacing, cancelling and closing sent nothing.
    EXPECT_EQ(Uploads(), 1);

    const auto kept = Cloud().Sync(false);
    Tap("selectLocalButton");
    Tap("ConfirmButton");
    EXPECT_EQ(Await(kept).ConflictSolution, Local);
    EXPECT_EQ(LastRestore()["save_chosen"], "local");
    EXPECT_EQ(Uploads(), 2);
    EXPECT_EQ(Coins(), 5);
}

TEST_F(CloudSave, ASyncFailsBeforeAskingWhenTheStoredSaveIsOutOfReachOrUnusable)
{
    EXPECT_EQ(FailureOf(Cloud().Sync(false)).ErrorCode(), OPERATION_CANCELLED);
    EXPECT_STREQ(FailureOf(VNApp::CloudStorage()->DownloadFile("a", 1)).what(), "There is no user logged in.");
    // Enabled but without a user, so the upload now fails for the missing user rather than for the
    // disabled services.
    Cloud().EnableServices();
    EXPECT_THAT(FailureOf(Cloud().Upload(false)).what(), HasSubstr("Cannot upload save files without"));
    EXPECT_EQ(GetServer().Requests("/storage/").size(), 0);

    Connect();
    // Two failures in a row use up the download's retry time, unlike the single one injected
    // further down.
    GetServer().Inject({.path = "/storage/", .count = 2});
    EXPECT_EQ(FailureOf(Cloud().Sync(false)).ErrorCode(), ERROR_OPERATION);

    Await(VNApp::CloudStorage()->UploadFile(Path(), "scribbles", {}));
    const std::size_t asked = GetServer().Requests("/storage/").size();
    // The stored text has 9 bytes and the limit is 3. The request count below shows that this
    // failure is not retried.
    EXPECT_EQ(FailureOf(VNApp::CloudStorage()->DownloadFile(Path(), 3)).ErrorCode(), ERROR_OPERATION);
    EXPECT_EQ(GetServer().Requests("/storage/").size(), asked + 1);
    GetServer().Inject({.path = "/storage/"});
    EXPECT_STREQ(FailureOf(Cloud().Sync(false)).what(), "Remote save was not in a valid format");
    // One for each failed sync so far: services disabled, server failures and unreadable text.
    EXPECT_EQ(RecordedAnalytics::Events("vn_cloud_restore_failed").size(), 3);

    SaveFile newer = VNApp::SaveArchive()->CreateSave();
    // One version above the app's own is enough to make the save incompatible.
    ++newer.Header.GameFixtureVersion;
    Await(VNApp::CloudStorage()->UploadFile(Path(), SaveFileEncoder().Encode(newer), {}));
    EXPECT_STREQ(FailureOf(Cloud().Sync(false)).what(), "Remote save is not compatible with this version");
    // Unchanged, as an incompatible save is refused without this event.
    EXPECT_EQ(RecordedAnalytics::Events("vn_cloud_restore_failed").size(), 3);
}

TEST_F(CloudSave, AutoSaveGoesOnAfterAFailureAndNeverRunsTwiceOrWhileDisabled)
{
    Connect();
    Cloud().EnableAutoSave(1);
    Cloud().DisableServices();
    // Longer than the one-second interval, so a timer left running would show up in the upload
    // count below.
    StepFor(2);
    Cloud().EnableAutoSave(1);
    Cloud().EnableAutoSave(4);
    EXPECT_EQ(CountLogged("requested to re-enable with 4 seconds"), 1);

    GetServer().Inject({.path = "/storage/"});
    // Stays under the new four-second interval but would be long enough for the old one-second
    // timer to upload.
    StepFor(3.5);
    EXPECT_EQ(Uploads(), 0);
    // Brings the total to 13 seconds, which holds attempts after about 4, 8 and 12. The first
    // meets the injected failure and the other two succeed.
    StepFor(9.5);
    EXPECT_EQ(Uploads(), 3);
    EXPECT_EQ(RecordedAnalytics::Events("vn_cloud_save_failed").size(), 1);
    EXPECT_EQ(RecordedAnalytics::Events("vn_cloud_save").at(1)["trigger"], "auto");

    Cloud().SetUserId("");
    // Again longer than the interval, to show that no upload starts without a user.
    StepFor(5);
    EXPECT_EQ(Uploads(), 3);
    EXPECT_EQ(CountLogged("null coroutine"), 0);
}

} // namespace
} // namespace VNCore
