/*
 * Runs the player models against the fixture's test server and checks when they read, what they
 * cache and what they fall back to. EditPlayer changes the player on the server behind a model's
 * back, while Answer and Inject replace, delay or fail its replies. Request counts, logged
 * messages and recorded events then show what a model did beyond the value that it returned. The
 * suite names are all aliases of CoreTest, so the suites share one set-up.
 */
#include "game/core/config/ConfigDownloader.h"
#include "game/core/player/CharacterModel.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/player/InventoryModel.h"
#include "game/core/player/PlayerProfile.h"
#include "game/core/player/ProgressionModel.h"
#include "game/core/tests/CoreTest.h"
#include "modules/VNApp.h"
#include "modules/identity/IAuthProvider.h"

namespace Zarvex {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using Currencies = CoreTest;
using Inventory = CoreTest;
using Profile = CoreTest;
using Progression = CoreTest;
using Characters = CoreTest;

TEST_F(Currencies, AreReadOnceUntilTheyAreInvalidated)
{
    const auto model = Service<CurrencyModel>();
    const int before = Await(model->Require()).SoftCurrency;
    EditPlayer([](Server::Player& player) { player.currencies.softCurrency += 5; });
    // The server already holds 5 more, so an equal amount proves that this came from the cache.
    EXPECT_EQ(Await(model->Require()).SoftCurrency, before);

    model->InvalidateCache();
    EXPECT_EQ(Await(model->Require()).SoftCurrency, before + 5);
    // Only the read after InvalidateCache is counted; the first Require found amounts already
    // there and sent nothing.
    EXPECT_EQ(CountRequests("/v1/me"), 1u);
}

TEST_F(Currencies, AFailedReadYieldsNothingAndStartsNoOther)
{
    const auto model = Service<CurrencyModel>();
    // The handlers share ownership of the text, so it stays valid even if the model raises an
    // event after the test body has ended.
    const auto events = std::make_shared<std::string>();
    model->OnRequestFailure.Add([events] { *events += "failure "; });
    model->OnUpdateCache.Add([events] { *events += "update"; });

    Answer("/v1/me", 503, "", Server::Fault::Always);
    model->InvalidateCache();
    EXPECT_FALSE(Await(model->Get()));
    // Leaves time for a further read to show itself, which would lengthen the event text and raise
    // the request count.
    StepFor(10);
    EXPECT_EQ(*events, "failure update");
    // All five requests belong to the one read, which repeats a 503 before it gives up and reports
    // a single failure.
    EXPECT_EQ(CountRequests("/v1/me"), 5u);
}

TEST_F(Currencies, AnUnreadableAnswerEmptiesTheCache)
{
    const auto model = Service<CurrencyModel>();
    for (const std::string answer : {"<html>", "[]", "{}", R"({"currencies": 3})", R"({"currencies": {"rank": []}})"}) {
        // Refilled on every round, so that each bad answer has to empty the cache itself and
        // cannot profit from the round before.
        model->Put(R"({"currencies": {"trophies": 9}})");
        EXPECT_EQ(Await(model->Require()).Trophies, 9);
        model->Put(answer);
        EXPECT_FALSE(model->HasCachedAmounts()) << answer;
    }
    // Of the five answers only the first is no JSON at all. The other four parse but lack usable
    // currencies, and they are logged under the second message.
    EXPECT_EQ(CountLogged("Could not parse profile json"), 1);
    EXPECT_EQ(CountLogged("Could not parse storage json"), 4);
}

// A read that is under way when the amounts change must yield the newer amounts and must not put
// its old ones into the cache. The three cases differ in where the newer amounts come from: a
// later read, a read that the slow one itself has to wait for, or a call to Put.
TEST_F(Currencies, AReadThatLeftBeforeAChangeDoesNotOutlastIt)
{
    using namespace std::chrono_literals;
    const auto model = Service<CurrencyModel>();
    const auto pay = [&](int amount) {
        EditPlayer([amount](Server::Player& player) { player.currencies.softCurrency += amount; });
        model->InvalidateCache();
    };
    const auto money = [&] { return Await(model->Require()).SoftCurrency; };
    int onServer = money();

    // Each slow read is served at once and answers after the change that follows it.
    const auto startSlowRead = [&] {
        // The delay holds back the answer and not the handling, so the reply carries the amounts
        // from before the change.
        GetServer().Inject({.path = "/v1/me", .kind = Server::Fault::Kind::Delay, .delay = 5s});
        model->InvalidateCache();
        return model->Get();
    };

    // A later read answers first.
    Task<std::optional<CurrencyAmounts>> slow = startSlowRead();
    pay(5);
    // This read starts after the slow one and overtakes it. The slow task must then give the same
    // new amount, and the cache must still hold it afterwards.
    EXPECT_EQ(money(), onServer += 5);
    EXPECT_EQ(Await(slow)->SoftCurrency, onServer);
    EXPECT_EQ(money(), onServer);

    // No other read is made meanwhile.
    slow = startSlowRead();
    pay(7);
    // Nobody else asks after the payment, so the slow task can only know of the 7 if another
    // request follows its outdated answer.
    EXPECT_EQ(Await(slow)->SoftCurrency, onServer += 7);
    EXPECT_EQ(money(), onServer);

    // The amounts come with the answer to another request.
    slow = startSlowRead();
    model->Put(R"({"currencies": {"softCurrency": 1234}})");
    EXPECT_EQ(Await(slow)->SoftCurrency, 1234);
    EXPECT_EQ(money(), 1234);
    // Two requests for the first case, two for the second and one for the third, where Put
    // supplies the amounts without a request.
    EXPECT_EQ(CountRequests("/v1/me"), 5u);
}

TEST(SerializedCurrencies, TheTextFormListsCitiesOnlyWhenThereAreSome)
{
    // The positional values 1 to 8 follow the declaration order of the fields, so a reordered
    // struct shows up as swapped numbers in the text.
    SerializedCurrencies currencies{1, 2, 3, 4, 5, 6, 7, 8, {}};
    const std::string amounts =
        "trophies=1 pawnTokens=2 pawnGachaLevel=3 pawnGachaXp=4 softCurrency=5 hardCurrency=6 storageSlots=7 rank=8";
    EXPECT_EQ(currencies.ToString(), amounts);
    currencies.cities = {"A", "B"};
    // Every city is followed by a comma, the last one included.
    EXPECT_EQ(currencies.ToString(), amounts + " cities=A,B,");
}

TEST_F(Inventory, ListsStacksAndIsEmptyWhenTheServerRefuses)
{
    const auto model = Service<IInventoryModel>();
    const auto failures = std::make_shared<int>(0);
    model->OnRequestFailure.Add([failures] { ++*failures; });

    EditPlayer([](Server::Player& player) { player.AddItems({"radio", 3, "NEW"}); });
    EXPECT_THAT(Await(model->GetInventoryItems()), ElementsAre(ItemData{"radio", 3, ItemQualityState::NEW}));

    Answer("/v1/me", 404);
    // The earlier successful list is not reused: the call asks again, and the refusal gives an
    // empty list and one failure event, not an exception.
    EXPECT_TRUE(Await(model->GetInventoryItems()).empty());
    EXPECT_EQ(*failures, 1);
}

// State names are matched with their case, so "new" is as unknown as "MINT". Each costs only its
// own stack, and the remaining two keep the order of the answer.
TEST_F(Inventory, AStackInAStateOfNoKnownNameIsLeftOutAndTheOthersAreListed)
{
    ExpectLogged("Failed to parse item state! new");
    ExpectLogged("Failed to parse item state! MINT");
    Answer("/v1/me", 200, R"({"storage": [{"itemId": "radio", "quantity": 1, "state": "new"},
        {"itemId": "lamp", "quantity": 2, "state": "OLD"}, {"itemId": "vase", "quantity": 1, "state": "MINT"},
        {"itemId": "clock", "quantity": 4, "state": "NEW"}]})");
    EXPECT_THAT(Await(Service<IInventoryModel>()->GetInventoryItems()),
                ElementsAre(ItemData{"lamp", 2, ItemQualityState::OLD}, ItemData{"clock", 4, ItemQualityState::NEW}));
}

TEST_F(Profile, ANewNameKeepsThePictureThatTheServerHasNow)
{
    const auto profile = std::make_shared<PlayerProfile>();
    Await(profile->GetProfile());
    // The picture changes after the model has read the profile. A rename that posted the picture
    // from that first read would overwrite this one.
    EditPlayer([](Server::Player& player) { player.profile.picture = "https://example.test/me.png"; });

    Await(profile->SetPlayerName("Ada"));
    EXPECT_THAT(PlayerOnServer().profile, FieldsAre("Ada", "https://example.test/me.png", ""));
}

// A picture that is absent or null in the answer is unknown and must survive a rename, whereas an
// empty one is a real value and is written back as empty.
TEST_F(Profile, ANewNameLeavesAPictureThatTheReadDidNotTellAsTheServerHasIt)
{
    const auto profile = std::make_shared<PlayerProfile>();
    const std::string stored = "https://example.test/me.png";
    const std::pair<const char*, std::string> cases[]{{R"({"alias": "Bob", "avatar_frame": ""})", stored},
                                                      {R"({"alias": "Bob", "picture": null})", stored},
                                                      {R"({"alias": "Bob", "picture": ""})", ""}};
    for (const auto& [answer, kept] : cases) {
        EditPlayer([&](Server::Player& player) { player.profile = {"Bob", stored, ""}; });
        // Two answers are needed, one for GetUserPhotoUrl and one for the read that SetPlayerName
        // makes first. Limiting them to GET lets the rename itself reach the stored profile.
        GetServer().Inject({.path = "/profile", .count = 2, .status = 200, .body = answer, .method = "GET"});
        // The getter returns an empty address in all three cases, so the difference shows only in
        // what the rename leaves on the server.
        EXPECT_EQ(Await(profile->GetUserPhotoUrl()), "") << answer;
        Await(profile->SetPlayerName("Ada"));
        EXPECT_THAT(PlayerOnServer().profile, FieldsAre("Ada", kept, "")) << answer;
    }
}

TEST_F(Profile, AFailedReadIsAnEmptyProfileAndPostsNothing)
{
    const auto profile = std::make_shared<PlayerProfile>();
    int failures = 0;
    profile->OnRequestFailure.Add([&] { ++failures; });
    const Server::Profile stored = PlayerOnServer().profile;
    EXPECT_EQ(Await(profile->GetPlayerName()), stored.alias);

    // One refusal is for GetPlayerName and one for the read inside SetPlayerName. The second
    // surfaces as an exception before anything is posted, which is why the stored profile stays
    // equal.
    GetServer().Inject({.path = "/profile", .count = 2, .status = 403, .method = "GET"});
    EXPECT_EQ(Await(profile->GetPlayerName()), "");
    // The failed read also clears the name that had been read successfully before.
    EXPECT_EQ(profile->CachedProfileInfo().Alias(), "");
    EXPECT_THROW(Await(profile->SetPlayerName("Ada")), RequestFailureException);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(PlayerOnServer().profile, stored);
}

TEST_F(Profile, AProfileWithoutANameHasTheNameOfANewPlayer)
{
    // A user id that starts with "ab12" gives "Playerab12". This default is for answers that were
    // read but hold no name; a failed read gives an empty name instead.
    const std::string newPlayer = "Player" + VNApp::Auth()->GetGameUserId().substr(0, 4);
    EditPlayer([](Server::Player& player) { player.profile.alias = "Ada"; });
    const auto profile = std::make_shared<PlayerProfile>();
    for (const char* answer :
         {R"({"avatar_frame": "gold", "picture": "p"})", R"({"alias": null})", R"({"alias": ""})"}) {
        Answer("/profile", 200, answer);
        EXPECT_EQ(Await(profile->GetPlayerName()), newPlayer) << answer;
        EXPECT_EQ(profile->CachedProfileInfo().Alias(), newPlayer) << answer;
    }
    // The prepared answers are used up by now, so this reads the name that the server has held all
    // along.
    EXPECT_EQ(Await(profile->GetPlayerName()), "Ada");
}

TEST_F(Progression, JoinsTheCurrenciesWithTheMilestonesInOrderOfTrophies)
{
    // Sorted by trophies, the milestones are A, gone, B and C at positions 0 to 3. The unknown
    // city "gone" gets no row but keeps position 1, so new rank 2 points at B.
    Answer("/configs", 200, R"({
        "cities": [{"id": "A"}, {"id": "B", "minimumMoney": 500}, {"id": "C", "minimumMoney": 501}],
        "milestones": [{"rank": 2, "trophies": 300, "cities": ["C"]}, {"rank": 0, "trophies": 0, "cities": ["A"]},
                       {"rank": 1, "trophies": 50, "cities": ["gone"]}, {"rank": 1, "trophies": 100, "cities": ["B"]}]})");
    Await(Service<IConfigDownloader>()->DownloadCurrentConfig());
    Service<CurrencyModel>()->Put(R"({"currencies": {"rank": 1, "trophies": 150, "softCurrency": 500}})");
    Service<ProgressionModel>()->SetNewRank(2);

    const auto city = [](const char* id) { return testing::Field(&CityConfig::Id, id); };
    // The values follow the declaration order of CityMilestone. With 150 trophies A's surplus is
    // capped at 100, B has 50 beyond its 100, and C lacks 150 of its 300. Money of 500 just meets
    // B's minimum and misses C's by one.
    EXPECT_THAT(Await(Service<ProgressionModel>()->GetCityMilestones()),
                ElementsAre(FieldsAre(true, city("A"), false, 0, 0, 100, true, 100),
                            FieldsAre(true, city("B"), true, 100, 0, 300, true, 50),
                            FieldsAre(false, city("C"), false, 300, 150, 300, false, 0)));

    Service<CurrencyModel>()->InvalidateCache();
    Answer("/v1/me", 404);
    EXPECT_THROW(Await(Service<ProgressionModel>()->GetCityMilestones()), std::runtime_error);
    // The failed call throws before it stores anything, so the three rows of the earlier call
    // remain.
    EXPECT_EQ(Service<ProgressionModel>()->CachedCityMilestones().size(), 3u);
}

TEST_F(Progression, WhatTheLobbyHasYetToShowSurvivesARestart)
{
    Service<ProgressionModel>()->SetTrophiesEarned(15);
    // The second value must replace the first, and a negative one must come back unchanged.
    Service<ProgressionModel>()->SetTrophiesEarned(-2);
    Service<ProgressionModel>()->SetNewRank(1);
    Start();
    StepToStartFlow();

    // Fetched anew after the restart, so that the values have to come from storage and not from
    // the earlier object.
    const auto model = Service<ProgressionModel>();
    EXPECT_EQ(model->GetNewTrophies(), -2);
    EXPECT_EQ(model->GetNewRank(), 1);
    model->ConsumeTrophies();
    model->ConsumeNewRank();
    EXPECT_FALSE(model->HasNewTrophies() || model->HasNewRank());
    EXPECT_EQ(model->GetNewRank(), -1);
}

TEST_F(Characters, ANewPlayerIsGivenOneWithoutAnErrorAndAnUnknownSelectionIsLogged)
{
    const auto model = Service<CharacterModel>();
    EXPECT_TRUE(Service<ICharacterRepository>()->GetConfig(model->GetSelectedCharacter()));
    // Having no selection yet is normal and must not be logged as an invalid one.
    EXPECT_EQ(CountLogged("Invalid Character Id!"), 0);

    model->SelectCharacter("retired");
    model->GetSelectedCharacter();
    EXPECT_EQ(CountLogged("Invalid Character Id! retired"), 1);
}

TEST_F(Characters, AnUnknownSelectionIsReplacedOnce)
{
    const auto model = Service<CharacterModel>();
    model->SelectCharacter("retired");
    // Listening starts after the unknown id has been selected, so the only signal heard is the one
    // for its replacement.
    const Heard<OnUpdateCharacterSignal> selections;

    const std::string picked = model->GetSelectedCharacter();
    EXPECT_TRUE(Service<ICharacterRepository>()->GetConfig(picked));
    EXPECT_EQ(model->GetSelectedCharacter(), picked);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].name, picked);

    // A model whose repository was just created and never filled has nothing to pick and returns
    // an empty id. The next check makes sure that this did not overwrite the selection.
    EXPECT_EQ(CharacterModel(std::make_shared<CharacterRepository>()).GetSelectedCharacter(), "");
    EXPECT_EQ(model->GetSelectedCharacter(), picked);
}

} // namespace
} // namespace Zarvex
