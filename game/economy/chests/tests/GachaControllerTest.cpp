/*
 * Runs the chest controller against the harness's server, whose player the tests edit and whose
 * answers they can spoil or delay. They check when the chest list and the currencies are read
 * again and when cached values are kept. Each test calls TakeServices first, since the fixture's
 * pointers are null until then.
 */
#include "game/economy/chests/GachaController.h"

#include "engine/testing/gtest/EngineTest.h"
#include "game/core/player/CurrencyModel.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

using Server::Fault;

struct Chests : HarnessTest<GameHarness> {
    std::shared_ptr<IGachaController> controller = nullptr;
    std::shared_ptr<CurrencyModel> currencies = nullptr;

    void TakeServices()
    {
        StepToServices();
        controller = GameServices::GetService<IGachaController>();
        currencies = GameServices::GetService<CurrencyModel>();
    }

    /// Reads the currencies afresh, as a claim in the pawn shop makes the game do.
    void Reread()
    {
        currencies->InvalidateCache();
        Await(currencies->Get());
        // Gives the controller's handler, itself a coroutine, a step to run before the test looks
        // at its effects.
        Step();
    }
};

TEST_F(Chests, AFailedCountIsNotKeptAndCountsInFlightShareOneRequest)
{
    TakeServices();
    // Drops any list that is already cached, so that the count has to send a request and meets the
    // 503.
    controller->model().InvalidateCachedGachaChest();
    GetServer().Inject({.path = "/gacha", .status = 503});
    EXPECT_THROW(Await(controller->GetGachaAmount("pawn")), std::runtime_error);

    EditPlayer([](Server::Player& player) { player.chests["pawn_chest"] = 2; });
    GetServer().ClearRequests();
    // Both counts start before either is awaited, so the second finds the first one's request
    // still running.
    const Task<int> first = controller->GetGachaAmount("pawn");
    const Task<int> second = controller->GetGachaAmount("pawn");
    EXPECT_EQ(std::pair(Await(first), Await(second)), std::pair(2, 2));
    // Another type is counted from the same cached list, which is why a single request is expected
    // below.
    EXPECT_EQ(Await(controller->GetGachaAmount("other")), 0);
    EXPECT_THAT(GetServer().Requests("/gacha"), testing::SizeIs(1));
}

TEST_F(Chests, ListenersSeeTheNewTokensAndAFailedReadStartsNoOther)
{
    TakeServices();
    std::vector<int> heard;
    controller->OnUpdateGacha.Add([&] { heard.push_back(controller->GetGachaPawnCurrentTokens()); });

    EditPlayer([](Server::Player& player) { player.currencies.pawnTokens = 7; });
    Reread();
    EXPECT_THAT(heard, testing::ElementsAre(7));

    ExpectLogged("Could not parse profile json");
    GetServer().ClearRequests();
    GetServer().Inject({.path = "/me", .kind = Fault::Kind::Garbage});
    currencies->InvalidateCache();
    // The failed read still raises the update event, with no amounts cached. The steps that follow
    // leave time for a second, unwanted request to show up.
    EXPECT_FALSE(Await(currencies->Get()).has_value());
    StepFor(3);
    EXPECT_THAT(GetServer().Requests("/me"), testing::SizeIs(1));
    EXPECT_THAT(heard, testing::ElementsAre(7));
}

TEST_F(Chests, AChestEarnedOnAnotherDeviceShowsAtTheNextReadOfTheCurrencies)
{
    TakeServices();
    EditPlayer([](Server::Player& player) { player.currencies.pawnTokens = 10; });
    Reread();
    // Caches a count of 0 along with the 10 tokens, so the new chest can only appear if the list
    // is dropped.
    ASSERT_EQ(Await(controller->GetGachaAmount("pawn")), 0);
    int heard = 0;
    controller->OnUpdateGacha.Add([&] { ++heard; });

    // Signed in to the same account elsewhere, the player claims 17 tokens, which fill a chest, and then 8 more: the
    // tokens are where they were, but there is a chest to open.
    EditPlayer([](Server::Player& player) {
        // Comes to 10 again: 10 + 17 = 27, less 25 for the chest is 2, and 8 more make 10.
        // Comparing tokens alone would find no change.
        player.currencies.pawnTokens = (10 + 17 - 25) + 8;
        player.chests["pawn_chest"] = 1;
    });
    Reread();
    EXPECT_EQ(Await(controller->GetGachaAmount("pawn")), 1);
    EXPECT_EQ(heard, 1);
}

TEST_F(Chests, AnOpeningAnsweredWithoutItsRewardsIsNoOpening)
{
    TakeServices();
    EditPlayer([](Server::Player& player) { player.chests["pawn_chest"] = 1; });
    controller->model().InvalidateCachedGachaChest();

    // Each answer stands in for the opening, which the server leaves undone.
    int held = 1;
    // The bodies are, in turn, no object, an object with neither field, and one lacking each of
    // the two fields.
    for (const char* body : {"null", "{}", R"({"gachaRewards": []})", R"({"currencies": {}})"}) {
        SCOPED_TRACE(body);
        ASSERT_EQ(Await(controller->GetGachaAmount("pawn")), held);
        // Fills the currency cache, so that finding it empty afterwards shows that the failed
        // opening cleared it.
        Await(currencies->Require());
        GetServer().Inject({.path = "/actions/open", .status = 200, .body = body});
        EXPECT_THROW(Await(controller->OpenGachaChest("pawn")), std::runtime_error);
        EXPECT_FALSE(currencies->HasCachedAmounts());

        // The count is read again.
        EditPlayer([&](Server::Player& player) { player.chests["pawn_chest"] = ++held; });
    }
    ASSERT_EQ(Await(controller->GetGachaAmount("pawn")), held);
    EXPECT_TRUE(Await(controller->OpenGachaChest("pawn")));
    EXPECT_EQ(PlayerOnServer().chests.at("pawn_chest"), held - 1);
}

TEST_F(Chests, AnOpeningWhoseAnswerIsOvertakenLeavesTheNewerMoney)
{
    using namespace std::chrono_literals;
    TakeServices();
    EditPlayer([](Server::Player& player) { player.chests["pawn_chest"] = 1; });
    controller->model().InvalidateCachedGachaChest();
    ASSERT_EQ(Await(controller->GetGachaAmount("pawn")), 1);
    Await(currencies->Require());

    // The server opens the chest at once and answers late; meanwhile a sale pays out and the money is read again.
    GetServer().Inject({.path = "/actions/open", .kind = Fault::Kind::Delay, .delay = 3s});
    // Left unawaited, so that the reread below falls between the request and its late answer.
    const auto opening = controller->OpenGachaChest("pawn");
    StepFor(1);
    EditPlayer([](Server::Player& player) { player.AddMoney(1000); });
    Reread();
    EXPECT_TRUE(Await(opening));
    // The late answer's total lacks the 1000 paid since. The amounts match only if the controller
    // reads them again instead of storing that answer.
    EXPECT_EQ(Await(currencies->Require()).SoftCurrency, PlayerOnServer().currencies.softCurrency);
}

} // namespace
} // namespace Zarvex
