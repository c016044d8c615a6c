/*
 * Drives a running server over HTTP as a guest's game would, then checks both the answers and the
 * stored player. The clock is the fixture's, and the tests move it by hand, so sales and delays
 * can be checked to the millisecond. Edit prepares the stored player and Me reads it back, while
 * Get and Post go through the game's routes and all their checks.
 */
#include "server/tests/ServerFixture.h"

#include <QNetworkReply>

#include <gmock/gmock.h>

namespace Server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using GameApi = ServerFixture;

// Builds a sale request with a single entry. The quantity is a Json value so that tests can also
// send fractions, texts and numbers too large for an int.
std::string Batch(const std::string& itemId, const Json& quantity = 1, const std::string& state = "WORN")
{
    return Json::array({{{"itemId", itemId}, {"quantity", quantity}, {"state", state}}}).dump();
}

TEST_F(GameApi, AProfileIsMissingUntilCreatedAndSurvivesARestart)
{
    EXPECT_EQ(Get("/profile").status, 404);
    Post("/profile", R"({"alias":"Zé","picture":"p","avatarFrame":"gold"})");
    // After the restart the profile has to come from what was saved, not from memory.
    Restart();
    EXPECT_EQ(Get("/profile").body, R"({"alias":"Zé","avatar_frame":"gold","picture":"p"})");
}

TEST_F(GameApi, ANameThatCannotBeShownIsRefusedWithWhy)
{
    Post("/profile", R"({"alias":"Zé"})");
    // The raw strings leave the escapes for the server's JSON parser to decode. The surrogate pair
    // d880 dc00 stands for U+30000.
    for (const auto& [alias, detail] :
         {std::pair(R"("\u0300\u0301")", "'alias' must not be empty or blank"),
          std::pair(R"("\ud880\udc00 Ana")", "'alias' holds letters that the game cannot show")}) {
        const Answer answer = Post("/profile", std::string(R"({"alias":)") + alias + "}");
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(answer.json().at("detail"), detail);
    }
    // The refused posts had already replaced the alias in the handler's copy, so this shows that
    // the copy was not saved.
    EXPECT_EQ(Get("/profile").json().at("alias"), "Zé");
}

TEST_F(GameApi, ASaleRunsOnTheServersClockAndPaysOnce)
{
    Edit([](Player& player) { player.storage = {{"toaster", 2, "OLD"}, {"jukebox", 1, "NEW"}}; });
    const int money = Me().currencies.softCurrency;
    // Sold first and separately, so that the next answer can show that it lists only the sales of
    // its own request.
    Post("/pawn/multiple", Batch("jukebox", 1, "NEW"));
    const Answer sale = Post("/pawn/multiple", Batch("toaster", 2, "OLD"));

    ASSERT_EQ(sale.json().size(), 2u);
    EXPECT_EQ(sale.date, "2030-01-01T00:00:00.000Z");
    EXPECT_EQ(sale.json()[0]["expiration"], "2030-01-01T00:00:20.000Z");
    EXPECT_TRUE(Me().storage.empty());

    const std::string claim = "/pawn/" + sale.json()[0]["id"].get<std::string>() + "/actions/claim";
    // One millisecond before the end the claim is still refused; the exact end is enough.
    now += 19'999ms;
    EXPECT_EQ(Post(claim).status, 409);
    now += 1ms;
    // Ended sales stay listed until they are claimed.
    EXPECT_EQ(Get("/pawn").json().size(), 3u);
    EXPECT_EQ(Post(claim).json()["quantity"], 22);
    // The first claim erased the sale, so the second finds nothing and cannot pay again.
    EXPECT_EQ(Post(claim).status, 404);

    // The clock stands at 20 seconds. The jukebox is still running and moves to 35, while the
    // second toaster has ended and must keep its end.
    const Json hurried = Post("/pawn/actions/reduce-timers").json();
    EXPECT_EQ(hurried[0]["expiration"], "2030-01-01T00:00:35.000Z");
    EXPECT_EQ(hurried[1], sale.json()[1]);
    // Takes the ended toaster and leaves the jukebox, which needs the 15 seconds that follow.
    EXPECT_EQ(Post("/pawn/actions/claim-all").json()["claimedPawnIds"], Json::array({hurried[1]["id"]}));
    now += 15s;
    Post("/pawn/actions/claim-all");
    EXPECT_EQ(Get("/me").json()["currencies"]["softCurrency"], money + 22 + 22 + 3000);
}

TEST_F(GameApi, TokensTurnIntoAChestWhoseRewardsReachThePlayer)
{
    Edit([](Player& player) {
        player.currencies.pawnTokens = 24;
        // The sale gets no end time, and the claim below shows that it counts as ended.
        player.sales = {{"done", "globe", "WORN"}};
    });
    Post("/pawn/actions/claim-all");
    // The globe's tokens fill up a chest, and what is left over is carried on rather than lost.
    EXPECT_EQ(Me().currencies.pawnTokens, 1);
    EXPECT_EQ(Get("/gacha").body, R"({"pawn_chest":1})");

    const int money = Me().currencies.softCurrency;
    const Json opened = Post("/gacha/pawn_chest/actions/open").json();
    const Json& rewards = opened["gachaRewards"];
    // The amount arrives as text, hence the conversion. The first reward is money and the second
    // an item, which must appear in both the storage and the catalog.
    EXPECT_EQ(opened["currencies"]["softCurrency"], money + std::stoi(rewards[0]["amount"].get<std::string>()));
    EXPECT_EQ(rewards[1]["rewardId"], Me().storage.at(0).itemId);
    EXPECT_THAT(Get("/catalog/" + guest.userId).body, HasSubstr(rewards[1]["rewardId"].dump()));
    // The only chest is gone after the first opening.
    EXPECT_EQ(Post("/gacha/pawn_chest/actions/open").status, 409);
}

TEST_F(GameApi, ABrokePlayerCanPlayAgainAfterOneAd)
{
    // With no money a room is refused, so this checks that the reward for one ad covers the entry
    // to a city.
    Edit([](Player& player) { player.currencies.softCurrency = 0; });
    EXPECT_EQ(RequestRoom(guest).status, 409);
    Post("/ads/rewarded");
    EXPECT_EQ(RequestRoom(guest).status, 200);
}

TEST_F(GameApi, HostileRequestsAreRefusedAndChangeNothing)
{
    // Gives the player something to lose, so that a sale carried out halfway would show in the
    // comparison at the end.
    Edit([](Player& player) { player.storage = {{"radio", 9, "WORN"}}; });
    const Player before = Me();
    // A well-formed grant. It is refused only because the request lacks the admin's header.
    const std::string grant = Json{{guest.userId, {{"trophies", 1}, {"price", 1}}}}.dump();
    // Each entry has a path, a body and the expected status: 400 for malformed input, 404 for
    // unknown things, 409 for requests that do not fit the player's state. The quantity 4294967297
    // is 2^32 + 1 and would pass as 1 if cut to 32 bits. Five of the nine radios fail on the free
    // slots, not on the stock. The list ending in null has a valid first entry, which must not be
    // sold. The nonsense sent for an ad is refused although that handler never reads its body.
    const std::vector<std::tuple<std::string, std::string, int>> posts{
        {"/profile", "{", 400},
        {"/profile", "", 400},
        {"/profile", "[]", 400},
        {"/profile", R"({"alias":7})", 400},
        {"/profile", R"({"alias":""})", 400},
        // Names that would show as nothing: blanks of every width, invisible marks and the fillers.
        {"/profile", R"({"alias":"\u3000\u3000\u3000"})", 400},
        {"/profile", R"({"alias":" \t\n\u00a0\u2003"})", 400},
        {"/profile", R"({"alias":"\u200b\u200d\u2060\ufeff"})", 400},
        {"/profile", R"({"alias":"\u3164\u115f\u2800"})", 400},
        {"/profile", R"({"alias":"\u034f"})", 400},
        {"/profile", R"({"alias":"\u0300\u0301"})", 400},
        {"/profile", R"({"alias":"\ufe0f\ufe0f"})", 400},
        {"/profile", R"({"alias":"\udb40\udd00"})", 400},
        {"/profile", R"({"alias":"\u17b4\u17b4"})", 400},
        {"/profile", R"({"alias":"\u2800\u034f"})", 400},
        // Names that would show boxes: a plane without a face, private use, a script that no face can shape.
        {"/profile", R"({"alias":"\ud880\udc00\ud880\udc01\ud880\udc02 Ana"})", 400},
        {"/profile", R"({"alias":"\ue000\ue001"})", 400},
        {"/profile", R"({"alias":"\udb80\udc00"})", 400},
        {"/profile", R"({"alias":"\u078b\u07a8\u0788\u07ac\u0780\u07a8"})", 400},
        {"/profile", R"({"alias":"a","picture":{}})", 400},
        {"/profile", "{\"alias\":\"\xFF\"}", 400},
        {"/profile", std::string(100'000, '['), 400},
        {"/ads/rewarded", "nonsense", 400},
        {"/pawn/multiple", "{}", 400},
        {"/pawn/multiple", Batch("radio", -1), 400},
        {"/pawn/multiple", Batch("radio", 1.5), 400},
        {"/pawn/multiple", Batch("radio", "1"), 400},
        {"/pawn/multiple", Batch("radio", 4'294'967'297), 400},
        {"/pawn/multiple", Batch("radio", 1, "MINT"), 400},
        {"/pawn/multiple", Batch("unicorn"), 404},
        {"/pawn/multiple", Batch("radio", 1, "NEW"), 409},
        {"/pawn/multiple", Batch("radio", 5), 409},
        {"/pawn/multiple", R"([{"itemId":"radio","quantity":1,"state":"WORN"},null])", 400},
        {"/pawn/';DROP%20TABLE%20documents;--/actions/claim", "{}", 404},
        {"/gacha/pawn_chest/actions/open", "{}", 409},
        {"/gacha/%FF/actions/open", "{}", 404},
        {"/admin/rewards", grant, 403},
        {"/me", "{}", 404},
    };
    for (const auto& [path, body, status] : posts) {
        const Answer answer = Post(path, body);
        // The body is cut for the message, as one of them has 100,000 characters.
        EXPECT_EQ(answer.status, status) << path << ' ' << body.substr(0, 80);
        EXPECT_NE(answer.json().at("detail"), "");
    }
    EXPECT_EQ(Get("/catalog/" + server->CreateGuest().userId).status, 403);
    EXPECT_EQ(RequestRoom(guest, "character=char1&city=City02").status, 403);
    EXPECT_EQ(RequestRoom(guest, "character=char1&city=Atlantis").status, 404);
    EXPECT_EQ(RequestRoom(guest, "city=City01").status, 404);
    // Neither an empty token nor the user's own id, which is no secret between players, may stand
    // in for a token.
    for (const std::string& token : {std::string(), guest.userId}) {
        EXPECT_EQ(Call("POST", "/lockerfray/v1/ads/rewarded", "{}", {{GameToken, token}}).status, 401);
        EXPECT_EQ(RequestRoom({guest.userId, token}).status, 401);
    }
    // One comparison of the whole player covers all the requests above.
    EXPECT_EQ(Me(), before);
}

TEST_F(GameApi, AnAdminGrantAppliesWholeOrNotAtAll)
{
    const auto grant = [&](const Json& body) {
        const Headers admin{{GameToken, guest.idToken}, {"x-vendrel-service-account-key", "admin-key"}};
        return Call("POST", "/lockerfray/v1/admin/rewards", body.dump(), admin).status;
    };
    const Json reward{
        {"trophies", 130}, {"price", 5}, {"items", {{"radio-NEW", Json::parse(Batch("radio", 2, "NEW"))[0]}}}};
    const Player before = Me();
    // The unknown user spoils the grant for the valid one too, although that one's entry is
    // complete.
    EXPECT_EQ(grant({{guest.userId, reward}, {"nobody", reward}}), 404);
    EXPECT_EQ(Me(), before);

    EXPECT_EQ(grant({{guest.userId, reward}}), 200);
    // The 130 trophies carry the player past the thresholds of two more cities.
    EXPECT_THAT(Me().currencies.cities, testing::ElementsAre("City01", "City02", "City03"));
    EXPECT_EQ(Me().storage, (std::vector<Stack>{{"radio", 2, "NEW"}}));
}

TEST_F(GameApi, SwitchesAnnounceMaintenanceAndUpdates)
{
    server->GetSwitches().maintenanceInConfig = true;
    // This switch only announces maintenance in the configuration; the game's routes still answer.
    EXPECT_EQ(Get("/configs").json()["maintenance"], true);
    server->GetSwitches().maintenance = true;
    // The error code joins the status and a two-digit reason: 400 and 99 here, 400 and 04 for the
    // update below.
    EXPECT_THAT(Get("/me").body, HasSubstr("errors/40099"));
    // Maintenance is still on, so this also checks that the update takes precedence.
    server->GetSwitches().requireUpdate = true;
    EXPECT_THAT(RequestRoom(guest).body, HasSubstr("errors/40004"));
}

TEST_F(GameApi, FaultsHitOnlyTheirPathAndRunOut)
{
    // The fault is used up by two requests, so the third gets the real answer. Another path in
    // between is neither hit nor counted.
    server->Inject({.path = "/me", .count = 2, .status = 503});
    EXPECT_EQ(Get("/pawn").status, 200);
    for (const int status : {503, 503, 200})
        EXPECT_EQ(Get("/me").status, status);
    // Requests that met the fault are recorded as well.
    EXPECT_EQ(server->Requests("/me").size(), 3u);

    server->Inject({.path = "/probe", .kind = Fault::Kind::Delay, .delay = 2s});
    // Sent without waiting for the answer, because the server holds it back until its clock has
    // moved on.
    const QNetworkReply* delayed = Send("GET", "/probe");
    Await([&] { return server->HeldRequests() == 1; });
    // A tick alone releases nothing while the clock stands still; it takes the two seconds added
    // below and another tick.
    server->Tick();
    EXPECT_EQ(server->HeldRequests(), 1);
    now += 2s;
    server->Tick();
    Await([&] { return delayed->isFinished(); });
    EXPECT_EQ(delayed->error(), QNetworkReply::NoError);

    server->Inject({.path = "/probe", .kind = Fault::Kind::Garbage});
    EXPECT_FALSE(Json::accept(Call("GET", "/probe").body));

    // Silence sends nothing, while a stall sends some bytes and then stops. Neither finishes the
    // answer.
    for (const auto kind : {Fault::Kind::Silence, Fault::Kind::Stall}) {
        server->Inject({.path = "/news", .kind = kind});
        QNetworkReply* unfinished = Send("GET", "/news");
        Await([&] { return server->HeldRequests() == 1; });
        // Only for the stall is there something to wait for; the silent case passes at once.
        Await([&] { return kind == Fault::Kind::Silence || unfinished->bytesAvailable() > 0; });
        EXPECT_FALSE(unfinished->isFinished());
        // When the client gives up, the server has to let go of the held request, or the next
        // round would find two.
        unfinished->abort();
        Await([&] { return server->HeldRequests() == 0; });
    }
}

} // namespace
} // namespace Server
