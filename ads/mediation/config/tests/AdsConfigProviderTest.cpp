/*
 * Runs the provider against a test server and a real cache file, and checks what it yields, what
 * it reports to analytics and what is left on disk. A fetch with a new provider stands for a new
 * run of the game, since only the file carries over from one to the next. The tests make the
 * server fail, answer oddly or stop, and put damaged text, a folder, a pipe or a link where the
 * cache belongs.
 */
#include "ads/mediation/tests/AdsFixture.h"
#include "engine/device/Files.h"
#include "engine/testing/gtest/Permissions.h"
#include "framework/storage/VNDatabase.h"
#include "tests/harness/server/ServerHarness.h"

#include <sys/stat.h>

namespace VNCore {
namespace {

using Server::Fault;
using testing::ElementsAre;

class AdsConfigSources : public AdsFixture<ServerHarness> {
protected:
    AdsConfigSources() { options.settings["build"]["debugLogs"] = true; }

    // Each provider starts with nothing in memory, so a failed download must go to the file.
    AdsConfigProvider NewProvider()
    {
        return {JsonFileProviderFactory::Create(build), std::make_shared<AdsAnalytics>(analytics), build};
    }

    /// The identifier of what a new run would get.
    std::string Fetch()
    {
        AdsConfigProvider provider = NewProvider();
        const auto config = Await(provider.GetConfigAsync());
        return config ? config->Identifier : "none";
    }

    // Each report is one string of three fields: a missing identifier reads "null", a missing
    // error "-".
    std::vector<std::string> Reports()
    {
        return analytics->Sent("vn_ads_config", {"json_source", "json_identifier", "error_msg"});
    }
    static std::filesystem::path CacheFile() { return VNFile::GetPersistentFilePath("adconfig.json"); }
};

TEST_F(AdsConfigSources, TheBackendIsAskedOnceARun)
{
    build.store = StoreName::Amazon;
    build.gameBuildKey = "key-7";
    AdsConfigProvider provider = NewProvider();
    EXPECT_TRUE(Await(provider.GetConfigAsync()));
    const auto again = provider.GetConfigAsync();
    // The answer is already in memory, yet the task must not be finished before the end of the
    // frame.
    EXPECT_TRUE(again.IsRunning());
    EXPECT_TRUE(Await(again));

    const auto requests = GetServer().Requests("/ads-config/v1/configs");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Query("store"), "amazon");
    EXPECT_EQ(requests[0].Header("x-vendrel-game-build-key"), "key-7");
    // The second answer came from memory and is not reported.
    EXPECT_THAT(Reports(), ElementsAre("success Local_Ads_Config -"));
}

TEST_F(AdsConfigSources, TheLastGoodTextServesWhenTheBackendFails)
{
    // The fault hits one request only: the first run finds neither backend nor cache, and the
    // second succeeds and fills the cache.
    GetServer().Inject({.path = "/ads-config"});
    EXPECT_EQ(Fetch(), "none");
    EXPECT_EQ(Fetch(), "Local_Ads_Config");
    GetServer().Inject({.path = "/ads-config", .kind = Fault::Kind::Garbage});
    EXPECT_EQ(Fetch(), "Local_Ads_Config");

    StopServer();
    EXPECT_EQ(Fetch(), "Local_Ads_Config");
    // The text is found but does not parse, so the run yields none and yet reports "cached", with
    // a null identifier.
    Files::Write(CacheFile(), "{ torn");
    EXPECT_EQ(Fetch(), "none");

    EXPECT_THAT(Reports(), ElementsAre("fail null connection_error", "success Local_Ads_Config -",
                                       "cached Local_Ads_Config invalid_json_error",
                                       "cached Local_Ads_Config connection_error", "cached null connection_error"));
}

TEST_F(AdsConfigSources, ADamagedCacheMetWithoutTheBackendIsNamedAndSetAsideOnce)
{
    StopServer();
    const std::string texts[] = {"{ torn", "\xEF\xBB\xBF[]", R"({"networks": 3})", R"({"ads_json": null})"};
    for (const std::string& text : texts) {
        Files::Write(CacheFile(), text);
        const std::string said = "The cached ads config google/adconfig.json is damaged (";
        const int before = CountLogged(said);
        EXPECT_EQ(Fetch(), "none") << text;
        // The first run has moved the file away, so this one finds no cache and has nothing more
        // to log.
        EXPECT_EQ(Fetch(), "none") << text;
        EXPECT_EQ(CountLogged(said) - before, 1) << text;
        EXPECT_FALSE(std::filesystem::exists(CacheFile())) << text;
        // The renamed file keeps its bytes, byte order mark included, and replaces the one from
        // the round before.
        EXPECT_EQ(Files::Read(CacheFile().string() + ".damaged", 1 << 10), text);
        Files::Remove(CacheFile());
    }
    EXPECT_EQ(CountLogged("is damaged (The ads configuration is invalid: it is not a JSON object); it is kept as "
                          "adconfig.json.damaged"),
              2);

    const std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), 2 * std::size(texts));
    // The reports come in pairs, one pair for each text: the run that met the damaged file, then
    // the one that found none.
    for (std::size_t start = 0; start < reports.size(); start += 2) {
        EXPECT_EQ(reports[start], "cached null connection_error");
        EXPECT_EQ(reports[start + 1], "fail null connection_error");
    }
}

TEST_F(AdsConfigSources, AnAnswerOfAnotherShapeLeavesTheLastGoodTextInTheCache)
{
    EXPECT_EQ(Fetch(), "Local_Ads_Config");
    const auto cached = Files::Read(CacheFile(), 64 << 20);
    const char* const answers[] = {R"({"a": 1})", R"({"ads_json": {"error": "no such store"}})",
                                   R"({"ads_json": null})", R"({"ads_json": {"configs": null}})"};
    // All are well-formed JSON sent with status 200, so only the parser's check of the shape keeps
    // them from replacing the good cache.
    for (const char* text : answers) {
        GetServer().Inject({.path = "/ads-config", .status = 200, .body = text});
        EXPECT_EQ(Fetch(), "Local_Ads_Config") << text;
        EXPECT_EQ(Files::Read(CacheFile(), 64 << 20), cached) << text;
    }

    StopServer();
    EXPECT_EQ(Fetch(), "Local_Ads_Config");
    EXPECT_THAT(Reports(),
                ElementsAre("success Local_Ads_Config -", "cached Local_Ads_Config invalid_json_error",
                            "cached Local_Ads_Config invalid_json_error", "cached Local_Ads_Config invalid_json_error",
                            "cached Local_Ads_Config invalid_json_error", "cached Local_Ads_Config connection_error"));
}

TEST_F(AdsConfigSources, AFolderAtTheCachesNameIsKeptAsideOnceAndACacheThatCannotBeWrittenCostsNothingElse)
{
    std::filesystem::create_directories(CacheFile() / "inside");
    EXPECT_EQ(Fetch(), "Local_Ads_Config");
    EXPECT_EQ(Fetch(), "Local_Ads_Config");
    // The backend answers in both runs, so the cache is not read: it is the first write that moves
    // the folder away, and the second finds a regular file.
    EXPECT_EQ(CountLogged("adconfig.json is a folder: it is kept as adconfig.json.damaged"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(CacheFile().string() + ".damaged/inside"));
    StopServer();
    EXPECT_EQ(Fetch(), "Local_Ads_Config");

    StartServer();
    std::filesystem::remove(CacheFile());
    // Without write permission on the folder no new file can be created in it, whatever the
    // permissions of the file.
    std::filesystem::permissions(CacheFile().parent_path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        const ObeyingPermissions obeying;
        ExpectLogged("The ads config cannot be cached");
        EXPECT_EQ(Fetch(), "Local_Ads_Config");
        StopServer();
        // Shows that the failed write left no cache behind, though the run before still got its
        // configuration.
        EXPECT_EQ(Fetch(), "none");
    }
    std::filesystem::permissions(CacheFile().parent_path(), std::filesystem::perms::owner_all);
}

TEST_F(AdsConfigSources, ACacheThatIsNoRegularFileIsKeptAsideUnread)
{
    // Opening a pipe for reading normally blocks until a writer comes, so a provider that simply
    // read this one could hang.
    ASSERT_EQ(mkfifo(CacheFile().c_str(), 0600), 0);
    StopServer();
    ExpectLogged("adconfig.json is a pipe");
    EXPECT_EQ(Fetch(), "none");
    EXPECT_TRUE(std::filesystem::is_fifo(CacheFile().string() + ".damaged"));
    StartServer();
    EXPECT_EQ(Fetch(), "Local_Ads_Config");
}

TEST_F(AdsConfigSources, TheCacheReplacesALinkAtItsNameAndLeavesWhatItLedTo)
{
    const auto node = CacheFile().parent_path() / "node";
    ASSERT_EQ(mkfifo(node.c_str(), 0600), 0);
    std::filesystem::create_symlink(node, CacheFile());
    EXPECT_EQ(Fetch(), "Local_Ads_Config");
    EXPECT_TRUE(std::filesystem::is_fifo(node));
    // symlink_status does not follow links, so this holds only if the link itself was replaced,
    // not if its target was written.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(CacheFile())));
    StopServer();
    EXPECT_EQ(Fetch(), "Local_Ads_Config");
}

TEST_F(AdsConfigSources, TheSignatureIsCachedButNotLogged)
{
    const std::string text = R"({"networks": [{"name": "a", "networkParams": {"AppSignature": "hush"}}]})";
    GetServer().Inject({.path = "/ads-config", .status = 200, .body = text});
    Fetch();

    EXPECT_EQ(Files::Read(CacheFile(), 64 << 20), "\xEF\xBB\xBF" + text);
    // The one line is the report of the fetched text, which keeps the key and masks the value.
    EXPECT_EQ(CountLogged("AppSignature"), 1);
    EXPECT_EQ(CountLogged("hush"), 0);
}

} // namespace
} // namespace VNCore
