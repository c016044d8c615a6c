/*
 * Calls the HTTP services around the game, from login and tokens to gifts, remote values, cloud
 * files, bundles and logs, and checks who may do what. Each Call waits for its answer, so the
 * requests of a test run strictly in order and later ones can build on what earlier ones stored.
 * LogIn chains the social login, passing each answer on to the next request, and ends in a game
 * session like the one a guest has.
 */
#include "server/tests/ServerFixture.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Server {
namespace {

using namespace std::chrono_literals;

class PlatformApi : public ServerFixture {
protected:
    // The status is not looked at, so a refusal comes back as its JSON error, which tests can read
    // by its type.
    Json PostJson(const std::string& path, const Json& body, const Headers& headers = {})
    {
        return Call("POST", path, body.dump(), headers).json();
    }

    std::string AccessToken(const std::string& account)
    {
        return PostJson("/social/v1/login", {{"accountId", account}}).at("accessToken");
    }

    /// Runs the whole social login and gives the game session that it ends in.
    Json LogIn(const std::string& account, const std::string& gameToken)
    {
        const Json custom = PostJson("/auth/v3/users/actions/facebook/login", {{"token", AccessToken(account)}});
        const Json cross = PostJson("/identity/v1/authServer/custom-token", custom);
        // The game login gets two tokens: one for the account, and the caller's game token, which
        // names the guest it may adopt.
        const Headers tokens{{"X-Vendrel-Cross-App-User-Id-Token", cross.at("idToken")}, {GameToken, gameToken}};
        // The same tokens under another user's path must be refused, so the path has to agree with
        // the token.
        EXPECT_EQ(Call("POST", "/auth/v3/users/somebody/actions/game-login", "{}", tokens).status, 403);
        const std::string path = "/auth/v3/users/" + cross.at("userId").get<std::string>() + "/actions/game-login";
        return PostJson("/identity/v1/game/custom-token", PostJson(path, Json::object(), tokens));
    }
};

TEST_F(PlatformApi, AnIdTokenExpiresAndOnlyTheRefreshTokenRenewsIt)
{
    const Json session = PostJson("/identity/v1/game/anonymous", {});
    guest.idToken = session["idToken"];
    EXPECT_EQ(Call("POST", "/push/v2/user/me/register-token", R"({"firebase_token":""})", {{GameToken, guest.idToken}})
                  .status,
              200);
    // First an id token stands in for a refresh token, then a genuine session goes to the other
    // service's refresh. Both must fail.
    EXPECT_EQ(PostJson("/identity/v1/game/refresh", {{"refreshToken", guest.idToken}})["type"], "errors/40100");
    EXPECT_EQ(PostJson("/identity/v1/authServer/refresh", session)["type"], "errors/40100");

    now += 1h;
    EXPECT_EQ(Get("/me").status, 401);
    // The restart keeps the data folder and the moved clock, so the refresh token has to be known
    // from stored data.
    Restart();
    guest.idToken = PostJson("/identity/v1/game/refresh", session)["idToken"];
    EXPECT_EQ(Get("/me").json()["id"], session["userId"]);
}

TEST_F(PlatformApi, AnAccountAdoptsItsFirstGuestAndKeepsThatUser)
{
    EXPECT_EQ(Call("GET", "/auth/v3/users?fb_ids=1001").body, "{}");
    const Json adopted = LogIn("1001", guest.idToken);
    EXPECT_EQ(adopted["userId"], guest.userId);
    EXPECT_EQ(adopted["anonymous"], false);
    EXPECT_EQ(Call("GET", "/auth/v3/users?fb_ids=1001").json()["1001"]["gameId"], guest.userId);

    // The account already has its user, so the new guest's token changes nothing. In the next line
    // a second account brings a guest that is already adopted, and must get a different user.
    EXPECT_EQ(LogIn("1001", server->CreateGuest().idToken)["userId"], guest.userId);
    EXPECT_NE(LogIn("1002", guest.idToken).at("userId"), guest.userId);
}

TEST_F(PlatformApi, OnlyItsRecipientSeesAndDeletesAGift)
{
    const Headers sender{{"Authorization", "Bearer " + AccessToken("1001")}};
    const Headers recipient{{"Authorization", "Bearer " + AccessToken("1002")}};
    const auto inbox = [&](const Headers& as) {
        return Call("GET", "/social/v1/graph/me?fields=apprequests.fields(id)", "", as).json()["apprequests"]["data"];
    };
    Call("POST", "/social/v1/apprequests",
         R"({"action_type":"send","object_id":"o","title":"t","message":"m","data":"","to":["1002"]})", sender);

    EXPECT_EQ(inbox(sender), Json::array());
    const Json gift = inbox(recipient).at(0);
    EXPECT_EQ(gift["from"]["name"], "Alex Rivers");
    const std::string deletion = "/social/v1/graph?ids=[ " + gift["id"].dump() + " ]";
    // The sender gets the same 404 as for a missing gift, and the recipient's 200 afterwards shows
    // that the gift was still there.
    EXPECT_EQ(Call("DELETE", deletion, "", sender).status, 404);
    EXPECT_EQ(Call("DELETE", deletion, "", recipient).status, 200);
    EXPECT_EQ(inbox(recipient), Json::array());
}

TEST_F(PlatformApi, RemoteValuesCanBeReplacedAndRemoved)
{
    server->GetSwitches().remoteValues = {{"GameServerGroup", "b"}, {"CurrentNews", ""}};
    const Json values = Call("GET", "/remote-config/v1/values").json();
    // This key is not among the replaced ones, so it shows that the other values stay.
    EXPECT_EQ(values.at("ABTest_HurryAd"), "true");
    EXPECT_EQ(values.at("GameServerGroup"), "b");
    EXPECT_FALSE(values.contains("CurrentNews"));
}

TEST_F(PlatformApi, CloudFilesKeepTheirBytesAndTheirOwner)
{
    const std::string path = "/storage/v1/files/saves/slot%201";
    // The explicit length is needed because the text begins with a zero byte, at which a plain C
    // string would end. The other bytes would show any conversion of text or line ends.
    const std::string bytes("\0\xFF\r\n", 4);
    Call("PUT", path, bytes, {{GameToken, guest.idToken}});
    EXPECT_EQ(Call("GET", path, "", {{GameToken, guest.idToken}}).body, bytes);
    EXPECT_EQ(Call("GET", path, "", {{GameToken, server->CreateGuest().idToken}}).status, 404);
}

TEST_F(PlatformApi, BundlesAreServedFromTheirFolderAlone)
{
    // The folder must exist first, as opening a file for writing does not create it.
    QDir(folder.path()).mkdir("bundles");
    for (const char* file : {"bundles/hats.rcc", "private.rcc"})
        std::ofstream(folder.filePath(file).toStdString()) << "123456789";

    const Json metadata =
        Call("GET", "/dlc/v1/dlcs/hats/download?store=google", "", {{GameToken, guest.idToken}}).json();
    // This is the CRC-32 of the file's content in decimal: "123456789" gives 0xCBF43926, which is
    // 3421780262.
    EXPECT_EQ(metadata["integrity"], "3421780262");
    EXPECT_EQ(metadata["url"], server->HttpUrl() + "/dlc/v1/files/hats");
    EXPECT_EQ(Call("GET", "/dlc/v1/files/hats").body, "123456789");
    // The file private.rcc does exist one folder up, so the 404 cannot come from a missing file.
    // The encoded slash keeps the name in one path segment.
    EXPECT_EQ(Call("GET", "/dlc/v1/files/..%2Fprivate").status, 404);
}

TEST_F(PlatformApi, TheLogIntakeTakesOnlyItsToken)
{
    EXPECT_EQ(Call("POST", "/v1/input/guess", R"({"message":"no"})").status, 403);
    EXPECT_EQ(Call("POST", "/v1/input/log-token", R"({"message":"yes"})").status, 200);
    std::string line;
    // Reading the first line is enough: had the refused message been written, it would stand here.
    std::getline(std::ifstream(folder.filePath("logs.jsonl").toStdString()), line);
    EXPECT_EQ(line, R"({"message":"yes"})");
}

} // namespace
} // namespace Server
