/*
 * Exercises the backend client against a test server, along with the wrapper, the retry loop and
 * the JSON readers that it relies on. The server tests typically script an answer or a fault, run
 * a call with Await, and then look at what the server received or at the exceptions, signals,
 * analytics events and log lines that followed. The admin tests use a fixture of their own, which
 * gives client and server the same key.
 */
#include "game/core/backend/GameApiClient.h"

#include "engine/core/JsonFields.h"
#include "engine/device/Settings.h"
#include "game/core/backend/DebugApiClient.h"
#include "game/core/backend/PerseveringRequestTask.h"
#include "game/core/tests/CoreTest.h"

namespace Zarvex {
namespace {

using Backend = CoreTest;
using Kind = Server::Fault::Kind;

TEST_F(Backend, ACallSaysWhoSendsIt)
{
    // The quotes in the alias must arrive escaped for the body to stay valid JSON, while the ë
    // goes out as it is.
    Await(Service<GameApiClient>()->PostProfileInfo("Zoë \"Z\"", "default"));

    const Server::Request request = GetServer().Requests("/profile").at(0);
    EXPECT_EQ(request.body, R"({"alias":"Zoë \"Z\"","picture":"default","avatarFrame":""})");
    EXPECT_EQ(request.Header("x-vendrel-game-user-id-data"), R"({"user_id":")" + PlayerOnServer().id + R"("})");
    EXPECT_NE(request.Header("x-vendrel-game-version"), "");
    EXPECT_NE(request.Header("x-vendrel-bundle-id"), "");
    // This player has no social login, so the call is ready without a cross-app token; the key
    // goes out only once it has been set.
    EXPECT_FALSE(request.headers.contains("x-vendrel-cross-app-user-id-token"));
    EXPECT_FALSE(request.headers.contains("x-vendrel-service-account-key"));
}

TEST_F(Backend, OnlyA400WithTheExactCodeStopsTheGame)
{
    const auto client = Service<GameApiClient>();
    const Heard<ServerMaintenanceSignal> maintenance;
    const Heard<RequiredUpdateSignal> update;

    // Three near misses: the right code with status 500, the code in capitals with status 400, and
    // a 300 without a code. Each comes back as an exchange with an error instead of an exception.
    for (const auto& [status, body] : {std::pair(500, "errors/40099"), {400, "ERRORS/40099"}, {300, "{}"}}) {
        Answer("/me", status, body);
        const auto request = Await(client->GetRequest("/me"));
        EXPECT_TRUE(request->HasError());
        EXPECT_EQ(request->ResponseCode(), status);
    }
    EXPECT_TRUE(maintenance.empty());

    // The code counts wherever it stands in the body.
    Answer("/me", 400, "see errors/40099 for more");
    EXPECT_THROW(Await(client->GetRequest("/me")), ServerMaintenanceException);
    // With both codes in the body the update wins: the counts below show one signal of each kind,
    // so this answer sent none for maintenance.
    Answer("/me", 400, "errors/40099 errors/40004");
    EXPECT_THROW(Await(client->PostRequest("/me", "{}")), RequiredUpdateException);
    EXPECT_EQ(maintenance.size(), 1u);
    EXPECT_EQ(update.size(), 1u);
}

TEST_F(Backend, AFailedCallCarriesItsAnswerAndIsReported)
{
    Answer("/profile", 404, "nobody here");
    try {
        Await(Service<GameApiClient>()->GetProfileInfo());
        FAIL();
    } catch (const RequestFailureException& failure) {
        // An answer came, so no line with a reason follows the body; the type name does, which is
        // why only the start is compared.
        EXPECT_THAT(failure.ToString(),
                    testing::StartsWith("Request Failure! \n StatusCode: 404 \n  RequestMessage: nobody here \n "));
    }

    const Json event = RecordedAnalytics::Events("get_profile_info_failed").at(0);
    EXPECT_EQ(event.at("status_code"), 404);
    EXPECT_EQ(event.at("request_message"), "nobody here");
}

// GetRequest hands back a failed exchange without throwing, so ReadAnswer has to raise the
// exception that the retry loop acts on. Client and path are taken by value because the coroutine
// can outlive the arguments of the call that started it.
Task<> SendOnce(std::shared_ptr<GameApiClient> client, std::string path, int* attempts)
{
    ++*attempts;
    ReadAnswer(*co_await client->GetRequest(path));
}

TEST_F(Backend, AFailureTellsWhyAndOneRefusedBeforeItLeavesIsNotRepeated)
{
    const auto client = Service<GameApiClient>();
    int attempts = 0;
    // Runs the retry loop on one path and returns the text of its failure; `attempts` starts from
    // 0 each time, so that it can be checked afterwards.
    const auto whyFails = [&](std::string path, int tries) -> std::string {
        attempts = 0;
        try {
            Await(PerseveringRequestTask::Run([&, path] { return SendOnce(client, path, &attempts); }, tries));
        } catch (const RequestFailureException& failure) {
            return failure.ToString();
        }
        return "it did not fail";
    };

    // One attempt is enough here: a silent server gives status 0, which the loop would otherwise
    // repeat.
    GetServer().Inject({.path = "/me", .kind = Kind::Silence});
    EXPECT_THAT(whyFails("/me", 1), testing::HasSubstr("Request timeout"));

    // Escape leaves the dots as they are, so the path ends in a dot segment and is refused. Five
    // attempts are allowed, but only one is made.
    EXPECT_THAT(whyFails("/catalog/" + Http::Escape(".."), 5), testing::HasSubstr("The address has a dot segment"));
    EXPECT_EQ(attempts, 1);
    // Kept so that the override with a plain HTTP address can be undone below.
    const std::string host = Settings::Host("gameServices");
    Settings::Override({{"hosts", {{"gameServices", "http://example.invalid"}}}});
    EXPECT_THAT(whyFails("/me", 5), testing::HasSubstr("The address is not an HTTPS address"));
    EXPECT_EQ(attempts, 1);
    Settings::Override({{"hosts", {{"gameServices", host}}}});
    // Neither refusal led to a retry, and the second reason was logged once, not once per allowed
    // attempt.
    EXPECT_EQ(CountLogged("Error on request: retrying"), 0);
    EXPECT_EQ(CountLogged("The address is not an HTTPS address"), 1);
}

TEST_F(Backend, ASilentServerTimesAReadOutSoonerThanAWrite)
{
    // The count of 2 keeps the server silent for both the read and the write.
    GetServer().Inject({.path = "/profile", .kind = Kind::Silence, .count = 2});
    const auto read = Service<GameApiClient>()->GetRequest("/profile");
    const auto write = Service<GameApiClient>()->PostRequest("/profile", "{}");

    // At 16 the read has given up and the write has not; at 31 in all, the write has too. The
    // write's limit therefore lies between those two.
    StepFor(16);
    EXPECT_TRUE(read.Result()->IsNetworkError());
    EXPECT_TRUE(write.IsRunning());
    StepFor(15);
    EXPECT_TRUE(write.Result()->HasError());
}

TEST_F(Backend, AnExchangeTellsEachHandlerOnceOfItsEnd)
{
    // Handlers are removed by owner, so each needs its own: with a shared one, removing the second
    // could take the first along.
    struct : Owner {
    } early, late, removed;
    std::string heard;

    const auto request = WebRequestWrapper::GetRequest(GetServer().HttpUrl() + "/probe", {}, {}, 5);
    request->AddCompleted(&early, [&](const IWebRequestWrapper& done) { heard += done.GetResponseText(); });
    request->AddCompleted(&removed, [&](const IWebRequestWrapper&) { heard += "removed"; });
    request->RemoveCompleted(&removed);
    // Once this returns, the handlers have been raised, so the body has already been added to
    // `heard`.
    EXPECT_TRUE(Await(request->GetAwaiter())->GetResponseHeader("x-vendrel-iso-date"));

    // The exchange is over, so this handler is called on the spot, and " late" follows the body
    // "{}" without another wait.
    request->AddCompleted(&late, [&](const IWebRequestWrapper&) { heard += " late"; });
    EXPECT_EQ(heard, "{} late");
}

TEST(JsonFields, NumbersMayComeAsTextButNothingElseIsGuessed)
{
    // The text "12" reads as the integer 12 and the number 1.5 as the text "1.5", while an absent
    // key gives 0.
    const Json answer =
        Engine::JsonFields::Parse(R"({"n": "12", "f": 1.5, "huge": 1e12, "word": "many", "list": [1]})");
    EXPECT_EQ(Engine::JsonFields::Integer(answer, "n"), 12);
    EXPECT_EQ(Engine::JsonFields::Text(answer, "f"), "1.5");
    EXPECT_EQ(Engine::JsonFields::Integer(answer, "absent"), 0);

    // None of these has an exact int value: 1.5 has a fraction, 1e12 exceeds 32 bits, and the
    // other two are no numbers. Each must throw instead of turning into 0 like an absent key.
    for (const char* key : {"f", "huge", "word", "list"})
        EXPECT_THROW(Engine::JsonFields::Integer(answer, key), std::runtime_error) << key;
    EXPECT_THROW(Engine::JsonFields::Text(answer, "list"), std::runtime_error);
    EXPECT_THROW(Engine::JsonFields::Entries(answer, "word"), std::runtime_error);
    EXPECT_THROW(Engine::JsonFields::Text(answer["list"], "key"), std::runtime_error);
}

// The options are set in the constructor because GoogleTest runs it before SetUp, so both sides
// have the key by then.
struct AdminCalls : CoreTest {
    AdminCalls()
    {
        serverOptions.adminKey = "qa-key";
        options.settings["serviceAccountKey"] = "qa-key";
    }
};

TEST_F(AdminCalls, GrantRewardsAndReadThemBack)
{
    const Server::Player before = PlayerOnServer();
    Await(DebugApiClient::PostAdminRewards(before.id, 7, {{"radio", 2}, {"globe", 1}}, 50));
    // A second grant adds to the first: 7 and 1 make 8 trophies. Its empty item list leaves the
    // two stored kinds as they were.
    Await(DebugApiClient::PostAdminRewards(before.id, 1, {}, 0));

    const Json record = Await(DebugApiClient::GetAdminProfiles(before.id)).at(before.id);
    EXPECT_EQ(record["currencies"]["trophies"], 8);
    EXPECT_EQ(record["currencies"]["softCurrency"], before.currencies.softCurrency + 50);
    EXPECT_EQ(record["storage"].size(), 2u);
}

TEST_F(AdminCalls, EscapeTheirIdsAndFailWhenRefused)
{
    // The count of 2 refuses both calls below.
    Answer("/admin/", 403, "{}", 2);
    // Unescaped, the & would end the id and begin a second "ids" parameter; the quotes in the next
    // call would likewise break its JSON body.
    EXPECT_THROW(Await(DebugApiClient::GetAdminProfiles("a&ids=b")), RequestFailureException);
    EXPECT_THROW(Await(DebugApiClient::PostAdminRewards("a\"b", 0, {{"c\"d", 1}}, 0)), RequestFailureException);

    const auto requests = GetServer().Requests("/admin/");
    EXPECT_EQ(requests.at(0).Query("ids"), "a&ids=b");
    EXPECT_EQ(requests.at(1).JsonBody().at("a\"b").at("items").front().at("itemId"), "c\"d");
}

} // namespace
} // namespace Zarvex
