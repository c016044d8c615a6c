/*
 * Runs the module against a test server that serves packed bundles from a folder. The fixture
 * publishes a bundle with one text, requests it through the app and returns the text, or none when
 * null is delivered. Its helpers also look into the cache, count downloads and replace the
 * server's metadata answer. The tests usually publish and fetch once to obtain a valid record,
 * then alter one thing and check both the delivery and what stays in the cache.
 */
#include "engine/bundles/Bundles.h"
#include "engine/device/Resources.h"
#include "modules/dlc/DLCManager.h"
#include "modules/tests/ModulesTest.h"
#include "modules/tests/PackBundle.h"

#include <zlib.h>

namespace VNCore {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
namespace fs = std::filesystem;

class DLC : public ModulesTest {
protected:
    DLC() { options.settings["app"]["dataPath"] = (options.dataFolder / "app").string(); }

    void Publish(const std::string& name, const std::string& text)
    {
        // The packed path assets/Hats/top.txt is read back as Hats/top, without the leading folder
        // and the extension.
        PackBundle(serverOptions.dataDir / "bundles" / (name + ".rcc"), {{"assets/Hats/top.txt", text}});
    }

    /// The text in the bundle, or "none".
    Task<std::string> Request(const std::string& name = "hats", const std::string& variant = "")
    {
        const Promise<std::string> text;
        VNApp::DLC()->Fetch(name, variant, [text](const std::shared_ptr<Bundle>& bundle) {
            // During the callback a global lookup must find the text of the delivered bundle, and
            // nothing when there is none.
            EXPECT_EQ(Resources::LoadBytes("Hats/top"), bundle ? bundle->LoadBytes("Hats/top") : std::nullopt);
            text.Resolve(bundle ? bundle->LoadBytes("Hats/top").value() : "none");
        });
        return text;
    }

    std::string Fetch() { return Await(Request()); }
    std::size_t Downloads() { return GetServer().Requests("/dlc/v1/files").size(); }
    static DLCManager& Manager() { return dynamic_cast<DLCManager&>(*VNApp::DLC()); }
    // Throws when nothing is cached, so a test may call it only after a successful fetch.
    static DLCMetadata Cached() { return Manager().FetchFromCache("hats", "").value(); }

    std::vector<fs::path> CachedBundles() const
    {
        return {fs::directory_iterator(options.dataFolder / "BundleCache"), fs::directory_iterator()};
    }

    // Replaces the metadata answer alone; the content still comes from the published file.
    void AnswerWith(const DLCMetadata& metadata)
    {
        GetServer().Inject({.path = "/download", .status = 200, .body = ToText(ToJson(metadata))});
    }
};

TEST_F(DLC, ABundleIsDownloadedOnceAndLoadsFromTheCacheWithoutTheServer)
{
    Publish("hats", "silk");
    Publish("hats.hd", "fine silk");
    // Both requests start before either is awaited, so their lookups overlap. The single player id
    // below shows that they shared one guest login.
    const auto plain = Request();
    const auto sharp = Request("hats", ".hd");
    EXPECT_EQ(Await(plain), "silk");
    EXPECT_EQ(Await(sharp), "fine silk");
    EXPECT_EQ(GetServer().PlayerIds().size(), 1);
    Step();
    EXPECT_FALSE(Resources::Exists("Hats/top"));

    const Json event = RecordedAnalytics::Events("vn_dlc_content_download").at(0);
    EXPECT_EQ(event["http_status"], "200");
    EXPECT_EQ(event["last_progress"], 1);

    Start();
    EXPECT_EQ(Fetch(), "silk");
    // These two are the downloads made before the restart, so the fetch after it used the cached
    // bundle.
    EXPECT_EQ(Downloads(), 2);
    // Now the metadata has to come from the cache as well.
    StopServer();
    EXPECT_EQ(Fetch(), "silk");
}

TEST_F(DLC, ANewVersionReplacesTheOldOneAndADamagedCopyIsFetchedAgain)
{
    Publish("hats", "silk");
    Fetch();
    Publish("hats", "felt");
    EXPECT_EQ(Fetch(), "felt");
    // One file, named after the current version, shows that the silk bundle was evicted.
    ASSERT_THAT(CachedBundles(), ElementsAre(options.dataFolder / "BundleCache" / (Cached().ContentId + ".rcc")));

    // The file keeps its valid name, so only a check of its content can tell that it must be
    // downloaded again.
    Files::Write(CachedBundles().front(), "damaged");
    EXPECT_EQ(Fetch(), "felt");

    VNApp::DLC()->DeleteFromCache("hats", nullptr);
    EXPECT_THAT(CachedBundles(), ElementsAre());
    EXPECT_FALSE(Manager().FetchFromCache("hats", ""));
}

TEST_F(DLC, AStalledDownloadIsAbortedAndCostsNothingEvenAcrossMidnight)
{
    Publish("hats", "silk");
    Fetch();
    const std::string oldVersion = Cached().ContentId;

    Publish("hats", "felt");
    SkipTime(12h - 10s);
    Step();
    GetServer().Inject({.path = "/dlc/v1/files", .kind = Fault::Kind::Stall});
    EXPECT_EQ(Fetch(), "none");
    EXPECT_EQ(RecordedAnalytics::Events("vn_dlc_content_error").at(0)["reason"], "Request aborted");
    // The checks are 10 seconds apart: the first only records the progress, and the second finds
    // it unchanged and aborts.
    EXPECT_NEAR(RecordedAnalytics::Events("vn_dlc_content_download").back()["download_time"].get<double>(), 20, 0.5);
    // A failed download does not reach Remember, so the old record stays.
    EXPECT_EQ(Cached().ContentId, oldVersion);
    EXPECT_EQ(Fetch(), "felt");
}

TEST_F(DLC, AWrongCrcABundleLargerThanAnnouncedOrAFileThatIsNoBundleIsRefusedAndNotKept)
{
    Publish("hats", "silk");
    Fetch();
    DLCMetadata metadata = Cached();
    VNApp::DLC()->DeleteFromCache("hats", nullptr);

    DLCMetadata understated = metadata;
    // The announced size becomes the limit for the answer, so the real bundle exceeds it.
    understated.DlcSize = 10;
    AnswerWith(understated);
    EXPECT_EQ(Fetch(), "none");
    EXPECT_EQ(RecordedAnalytics::Events("vn_dlc_content_error").back()["reason"], "The answer is larger than 10 bytes");

    // Flipping the lowest bit leaves a well-formed number, so the metadata is accepted and the
    // refusal has to come from the checksum of the content.
    metadata.Integrity = std::to_string(metadata.Crc().value() ^ 1);
    AnswerWith(metadata);
    EXPECT_EQ(Fetch(), "none");
    // The injected answer was used up by the fetch before, so the server describes this file
    // itself.
    Files::Write(serverOptions.dataDir / "bundles/hats.rcc", "sound bytes of something else");
    EXPECT_EQ(Fetch(), "none");

    EXPECT_EQ(CountLogged("Failed downloading dlc: hats"), 3);
    EXPECT_THAT(CachedBundles(), ElementsAre());
    EXPECT_FALSE(Manager().FetchFromCache("hats", ""));
}

TEST_F(DLC, UnsoundMetadataLeadsToNoDownloadAndNoFile)
{
    Publish("hats", "silk");
    Fetch();
    const DLCMetadata sound = Cached();
    // An unusable answer falls back to the cached record, which would let some of the flawed
    // fetches below succeed.
    VNApp::DLC()->DeleteFromCache("hats", nullptr);

    // Each flaw is applied alone to a valid record. The name with a null character needs its
    // length of 3, or the string would end at the a. 4294967296 is one more than 32 bits can hold.
    const std::vector<std::pair<std::string DLCMetadata::*, std::string>> flaws{
        {&DLCMetadata::DlcName, "../escaped"},
        {&DLCMetadata::DlcName, "a\\b"},
        {&DLCMetadata::DlcName, ".."},
        {&DLCMetadata::DlcName, std::string("a\0b", 3)},
        {&DLCMetadata::ContentId, "../x"},
        {&DLCMetadata::Integrity, "4294967296"},
        {&DLCMetadata::Url, ""}};
    for (const auto& [member, value] : flaws) {
        DLCMetadata metadata = sound;
        metadata.*member = value;
        AnswerWith(metadata);
        EXPECT_EQ(Fetch(), "none") << value;
    }
    // The one download is that of the valid fetch at the start.
    EXPECT_EQ(Downloads(), 1);
    EXPECT_EQ(CountLogged("Can't find metadata for dlc: hats"), std::ssize(flaws));
}

TEST_F(DLC, PackedContentNeedsNoServerButIsVerifiedToo)
{
    Publish("hats", "silk");
    Fetch();
    DLCMetadata metadata = Cached();
    // For packed content the address is a path below the local folder, where the bundle is copied
    // to.
    metadata.Url = "packed/hats";
    const fs::path packed = Manager().LocalPath();
    Files::Write(packed / "google/hats.json", ToText(ToJson(metadata)));
    Files::Write(packed / metadata.Url, Files::Read(CachedBundles().front(), 64 << 20).value());

    GetServer().ClearRequests();
    // A null callback is allowed, and the kept request shows the progress. It ends at 1, so the
    // kilobytes equal RawSize.
    const auto request = VNApp::DLC()->Fetch("hats", nullptr);
    EXPECT_EQ(Fetch(), "silk");
    EXPECT_EQ(request->DownloadedInKb, metadata.RawSize);

    // The bundle itself is well formed, but the metadata still holds the checksum of the old one.
    PackBundle(packed / metadata.Url, {{"assets/Hats/top.txt", "tampered"}});
    EXPECT_EQ(Fetch(), "none");
    EXPECT_EQ(GetServer().Requests("/dlc").size(), 0);
    // The only event is from the first download, since a local load reports none.
    EXPECT_EQ(RecordedAnalytics::Events("vn_dlc_content_download").size(), 1);
}

TEST_F(DLC, ABundleIsUsedFromTheBytesThatWereVerifiedWhateverThenTakesTheFilesPlace)
{
    const fs::path file = options.dataFolder / "hats.rcc";
    PackBundle(file, {{"assets/Hats/top.txt", "silk"}});
    const std::string bytes = Files::Read(file, 64 << 20).value();
    const auto crc = std::uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
    const Engine::BundleCall load = Engine::Bundles::LoadFromFile(file, crc);
    // Stops between the end of reading and the end of loading, the moment in which an exchanged
    // file could matter. If the load were already done, the exchange would prove nothing, hence
    // the assertion.
    StepUntil([&] { return load.Progress() == 1; });
    ASSERT_FALSE(load.IsDone());
    // The other bundle is built under its own name and renamed over the first, so the path goes
    // from one complete file to another.
    PackBundle(file.string() + ".other", {{"assets/Hats/top.txt", "tampered"}});
    fs::rename(file.string() + ".other", file);

    const Engine::BundleResult result = Await(Task<Engine::BundleResult>(load));
    ASSERT_TRUE(result.bundle) << result.error;
    EXPECT_EQ(result.bundle->LoadBytes("Hats/top"), "silk");
}

} // namespace
} // namespace VNCore
