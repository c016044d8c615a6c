/*
 * Two tests load the pawn shop's controller and a bare screen, tap objects by name and judge the
 * outcome by the player on the server; another asks the model alone for its slot count. The player
 * is edited and Init is called before the scenes are added, so the screen opens on a known state.
 * The steps after each tap give the request time to finish.
 */
#include "engine/app/Stage.h"
#include "engine/testing/gtest/EngineTest.h"
#include "game/core/player/CurrencyModel.h"
#include "game/economy/pawnshop/IPawnShopModel.h"
#include "game/economy/pawnshop/SlotButtonUI.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

using Server::Fault;

using PawnShop = HarnessTest<GameHarness>;

TEST_F(PawnShop, UnreadableCurrenciesFailTheSlotCountWithAnOrdinaryError)
{
    ExpectLogged("Could not parse profile json");
    StepToServices();
    const auto model = GameServices::GetService<IPawnShopModel>();
    // With amounts in the cache the count would need no request, and the fault on /me would never
    // be met.
    GameServices::GetService<CurrencyModel>()->InvalidateCache();
    GetServer().Inject({.path = "/me", .kind = Fault::Kind::Garbage});
    EXPECT_THROW(Await(model->GetPlayerSlotAmount()), std::runtime_error);

    GameServices::GetService<CurrencyModel>()->InvalidateCache();
    EXPECT_EQ(Await(model->GetPlayerSlotAmount()), PlayerOnServer().currencies.storageSlots);
}

// The claim-all button is optional, and the screen that lacks it works as usual otherwise.
TEST_F(PawnShop, AScreenWithoutAClaimAllButtonStillSellsAndClaims)
{
    StepToServices();
    EditPlayer([](Server::Player& player) {
        player.AddItems({"toaster"});
        player.sales.push_back({.id = "ended", .item = "globe", .state = "OLD"});
    });
    const int before = PlayerOnServer().currencies.softCurrency;
    Await(GameServices::GetService<IPawnShopModel>()->Init());
    Await(Scenes::Add("PawnShopController"));
    Await(Scenes::Add("BarePawnShopFixture"));
    StepFor(1);

    const auto slots = SceneObject(&Stage::Current()).GetAllInChildren<SlotButtonUI>();
    // The slot is looked up by the id of the sale it shows, so the test does not depend on where
    // the sale was put.
    const auto ended = std::ranges::find(slots, "ended", [](const auto& slot) { return slot->timerId; });
    ASSERT_NE(ended, slots.end());
    Tap((*ended)->Object().Name());
    StepFor(2);
    EXPECT_GT(PlayerOnServer().currencies.softCurrency, before);

    Tap("inventoryItem");
    StepFor(2);
    // One sale is left because the globe's was claimed and the toaster's was added.
    ASSERT_EQ(PlayerOnServer().sales.size(), 1u);
    EXPECT_EQ(PlayerOnServer().sales[0].item, "toaster");
}

TEST_F(PawnShop, NoSlotIsFreeUntilTheSalesAreKnown)
{
    StepToServices();
    EditPlayer([](Server::Player& player) {
        player.AddItems({"toaster"});
        // The end lies decades ahead, so the countdown is still running at the last check.
        player.sales.push_back({.id = "running", .item = "globe", .state = "OLD", .endsAt = 4102444800000});
    });
    const auto model = GameServices::GetService<IPawnShopModel>();
    // One null fails Init and the other the screen's own read, so the screen opens without knowing
    // the sales.
    GetServer().Inject({.path = "/pawn", .count = 2, .status = 200, .body = "null", .method = "GET"});
    EXPECT_THROW(Await(model->Init()), std::runtime_error);
    Await(Scenes::Add("PawnShopController"));
    Await(Scenes::Add("BarePawnShopFixture"));
    StepFor(1);

    Tap("inventoryItem");
    StepFor(2);
    EXPECT_EQ(PlayerOnServer().sales.size(), 1u) << "An item went to a slot that looked free";

    // Adding the screen anew makes it read the sales again, now without a fault, and the running
    // sale shows its countdown.
    Scenes::Remove("BarePawnShopFixture");
    StepFor(1);
    Await(Scenes::Add("BarePawnShopFixture"));
    StepFor(1);
    const auto slots = SceneObject(&Stage::Current()).GetAllInChildren<SlotButtonUI>();
    EXPECT_EQ(std::ranges::count_if(slots, [](const auto& slot) { return slot->IsTimerSet(); }), 1);
}

} // namespace
} // namespace Zarvex
