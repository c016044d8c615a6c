/*
 * Checks the tutorial's shop in a simulated game whose time the tests move on themselves. SetUp
 * fixes the prices and the slow item's length, and the listeners write a short word for each
 * signal into one list. Heard returns that list and empties it, so an expectation covers the order
 * and content of what came since the last call.
 */
#include "game/tutorial/pawnshop/OfflinePawnShopModel.h"

#include "engine/testing/gtest/EngineTest.h"
#include "game/core/config/ConfigDownloader.h"
#include "game/core/config/ItemRepository.h"
#include "game/core/onboarding/CurrencyDaoOffline.h"
#include "game/economy/pawnshop/PawnShopSignals.h"
#include "game/economy/prices/ItemPriceCalculator.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto Worn = ItemQualityState::WORN;

struct OfflinePawnShop : HarnessTest<GameHarness>, Owner {
    void SetUp() override
    {
        Start();
        StepToServices();
        // Two hours is well above what one hurry takes off, so the cap on a sale's length shows in
        // the tests.
        GameServices::GetService<IItemRepository>()->AddConfig({.Id = "slow", .pawnTimerSeconds = 7200});
        GameServices::GetService<IItemPriceCalculator>()->SwitchToOfflineDao(
            {{{"radio", Worn, 7}, {"slow", Worn, 90}}});

        const auto dispatcher = GameServices::GetService<SignalDispatcher>();
        dispatcher->AddListener<OnPawnShopSellItemSignal>(this, &OfflinePawnShop::OnSold);
        dispatcher->AddListener<OnPawnShopClaimItemSignal>(this, &OfflinePawnShop::OnClaimed);
        dispatcher->AddListener<OnCurrencyOfflineChangeValueSignal>(this, &OfflinePawnShop::OnPaid);
        dispatcher->AddListener<OnUpdatePawnShopSignal>(this, &OfflinePawnShop::OnUpdated);

        inventory =
            std::make_shared<OfflineInventoryModel>(std::vector<OfflineInventoryItem>{{"radio", 2}, {"slow", 1}});
        Await(inventory->GetInventoryItems());
        shop = std::make_shared<OfflinePawnShopModel>(dispatcher, inventory);
    }

    void OnSold(const OnPawnShopSellItemSignal& s) { heard.emplace_back(s.AllRepositoryItems ? "sold all" : "sold"); }
    void OnClaimed(const OnPawnShopClaimItemSignal& s) { heard.emplace_back(s.ClaimAll ? "claimed all" : "claimed"); }
    void OnPaid(const OnCurrencyOfflineChangeValueSignal& s) { heard.push_back(std::to_string(s.difference.quantity)); }
    void OnUpdated() { heard.emplace_back("update"); }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::shared_ptr<OfflineInventoryModel> inventory;
    std::shared_ptr<OfflinePawnShopModel> shop;
    std::vector<std::string> heard;
};

TEST_F(OfflinePawnShop, SalesWithinASecondMakeOneBatchThatOneHurryFinishes)
{
    shop->SellItem("radio", 4, Worn);
    StepFor(0.5);
    Await(shop->SellItem("slow", 2, Worn));
    // The second sale joins after 0.5 s, before the one-second batch closes. The batch sends one
    // sale signal, then both waiting SellItem calls send an update of their own. One radio is
    // left, hence not "sold all".
    EXPECT_THAT(Heard(), ElementsAre("sold", "update", "update"));
    EXPECT_EQ(shop->GetTimerById("timer_1")->TimerEnd - Time::UtcNow(), 25s);
    // The 7200 seconds are cut to the 300 that one hurry takes off, while the radio's 25 are below
    // that cap and stay.
    EXPECT_EQ(shop->GetTimerById("timer_2")->TimerEnd - Time::UtcNow(), 5min);
    EXPECT_EQ(shop->GetTimerById("timer_2")->SlotIndex, 2);

    Await(shop->SellItem("radio", 0, Worn));
    EXPECT_THAT(Heard(), ElementsAre("sold all", "update"));
    Await(shop->HurryTimers());
    EXPECT_FALSE(Await(shop->HasRunningTimers()));
}

TEST_F(OfflinePawnShop, ClaimingAllPaysFinishedSalesAndClaimingOnePaysAnyOnce)
{
    shop->SellItem("radio", 0, Worn);
    Await(shop->SellItem("slow", 1, Worn));
    Heard();

    // Nothing has finished yet, but a payment of 0 is still dispatched before the claim signal.
    EXPECT_THAT(Await(shop->ClaimAllItems()).value(), IsEmpty());
    SkipTime(30s);
    Step();
    EXPECT_THAT(Await(shop->ClaimAllItems()).value(), ElementsAre("timer_1"));
    // This pays 90 although the sale still runs. The second call finds no timer, so it skips the
    // payment and sends the claim signal alone.
    Await(shop->ClaimSell("timer_2"));
    Await(shop->ClaimSell("timer_2"));
    EXPECT_THAT(Heard(), ElementsAre("0", "claimed all", "7", "claimed all", "90", "claimed", "claimed"));
}

TEST_F(OfflinePawnShop, InitDropsEverySaleButReusesNoId)
{
    Await(shop->SellItem("radio", 0, Worn));
    Heard();
    // Init cancels this batch while it is still open, so it never draws a number. The counter
    // stays at 1 through Init, which makes the next sale timer_2.
    shop->SellItem("radio", 1, Worn);
    Await(shop->Init());
    StepFor(2);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(Await(shop->GetCurrentSellTimers()), IsEmpty());

    Await(shop->SellItem("slow", 0, Worn));
    EXPECT_EQ(shop->GetTimerById("timer_2")->ItemId, "slow");
}

TEST_F(OfflinePawnShop, ABatchWithoutThePawnShopFiguresTakesNothingAndGoesThroughTheRouter)
{
    ExpectLogged("The configuration lacks");
    GetServer().Inject({.path = "/lockerfray/v1/configs", .status = 200, .body = R"({"currencies":[]})"});
    Await(GameServices::GetService<IConfigDownloader>()->DownloadCurrentConfig());
    // Leaves the router's own download as the one request counted below.
    GetServer().ClearRequests();

    shop->SellItem("radio", 0, Worn);
    shop->SellItem("slow", 1, Worn);
    StepFor(2);
    // Both calls resume when the failed batch ends, so two updates come without a sale, and the
    // stock stays at 2 + 1 = 3.
    EXPECT_THAT(Heard(), ElementsAre("update", "update"));
    EXPECT_EQ(inventory->InventoryItemCount(), 3);
    EXPECT_THAT(Await(shop->GetCurrentSellTimers()), IsEmpty());

    // The router's pass brings a whole configuration, and the failed batch is gone.
    StepUntilScene("LobbyUI");
    EXPECT_EQ(GetServer().Requests("/configs").size(), 1u);
    Await(shop->SellItem("slow", 2, Worn));
    EXPECT_EQ(inventory->InventoryItemCount(), 2);
    EXPECT_THAT(Heard(), ElementsAre("sold", "update"));
    ASSERT_EQ(Await(shop->GetCurrentSellTimers()).size(), 1u);
    // The failed batch ended before any number was drawn, so this sale gets the first.
    EXPECT_EQ(shop->GetTimerById("timer_1")->ItemId, "slow");
}

} // namespace
} // namespace Zarvex
