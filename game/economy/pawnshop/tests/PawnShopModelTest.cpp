/*
 * Runs the pawn shop's model against the harness's server and the local database, and compares
 * what the model lists, what PlayerOnServer holds and which rows PawnShopTimersDAO keeps. A test
 * usually edits the player, calls Init, and injects a fault for a request path just before the
 * sale, claim or read that is to meet it. A call that must overlap another is kept as a Task and
 * awaited later. A listed sale can lack a slot, in which case GetTimerById does not find it.
 */
#include "game/economy/pawnshop/PawnShopModel.h"

#include "engine/testing/gtest/EngineTest.h"
#include "game/core/player/CurrencyModel.h"
#include "game/economy/pawnshop/PawnShopDAO.h"
#include "game/economy/pawnshop/SlotButtonUI.h"
#include "tests/harness/game/GameHarness.h"

#include <SQLiteCpp/Database.h>

namespace Zarvex {
namespace {

using namespace std::chrono_literals;
using Server::Fault;

using PawnShop = HarnessTest<GameHarness>;
using PawnShopClock = EngineTest;

/// Starts the pawn shop of a player who has a toaster to sell and a globe on sale, as "old".
std::shared_ptr<IPawnShopModel> StartWithAToasterAndAnOldSale(GameHarness& game)
{
    // The order matters: the services must be up before the player is edited, and the sale must be
    // on the server before Init, so that the model starts with it in slot 0.
    game.StepToServices();
    game.EditPlayer([](Server::Player& player) {
        player.AddItems({"toaster"});
        player.sales.push_back({.id = "old", .item = "globe", .state = "OLD"});
    });
    const auto model = GameServices::GetService<IPawnShopModel>();
    game.Await(model->Init());
    return model;
}

/// The items of the current sales by slot; no two may share one.
std::map<int, std::string> ItemsBySlot(GameHarness& game, IPawnShopModel& model)
{
    std::map<int, std::string> bySlot;
    // A second sale in a slot makes emplace return false, so a clash fails the test instead of
    // being dropped silently by the map.
    for (const SellTimer& timer : game.Await(model.GetCurrentSellTimers()))
        EXPECT_TRUE(bySlot.emplace(timer->SlotIndex, timer->ItemId).second) << "Two sales in slot " << timer->SlotIndex;
    return bySlot;
}

// The row puts c in slot 1. From the last sale to the first, e then takes 0, d takes 2 because 1
// is held, and b takes 3. Nothing is left for a, which is still listed, with index 0, but gets no
// row and is not found by its id. Hence the list 0, 3, 1, 2, 0 for a to e and the four rows.
TEST_F(PawnShop, SalesWithoutARowTakeTheFreeSlotsFromTheLastToTheFirst)
{
    ExpectLogged("User has more timers than slots!");
    StepToServices();
    GameServices::GetService<IDatabase>()->InsertData(PawnShopTimersDAO{"c", 1});
    EditPlayer([](Server::Player& player) {
        for (const char* id : {"a", "b", "c", "d", "e"})
            player.sales.push_back({.id = id, .item = "toaster", .state = "NEW"});
    });

    const auto model = GameServices::GetService<IPawnShopModel>();
    Await(model->Init());
    std::vector<int> slots;
    for (const SellTimer& timer : Await(model->GetCurrentSellTimers()))
        slots.push_back(timer->SlotIndex);
    EXPECT_THAT(slots, testing::ElementsAre(0, 3, 1, 2, 0));
    EXPECT_EQ(GameServices::GetService<IDatabase>()->GetTable<PawnShopTimersDAO>().size(), 4);
    EXPECT_FALSE(model->GetTimerById("a")) << "A sale beyond the slots has none of them";
}

// One bad row must cost only its own sale the slot. Slots 1 and 3 stay with a and c, and b, whose
// row named 2, gets one of those left over, 0 or 2.
TEST_F(PawnShop, ARowThatCannotBeReadLeavesTheOtherSalesInTheirSlots)
{
    StepToServices();
    for (const auto& [id, slot] : {std::pair("a", 1), {"b", 2}, {"c", 3}})
        GameServices::GetService<IDatabase>()->InsertData(PawnShopTimersDAO{id, slot});
    // The rows are spoilt with plain SQL on a connection of their own, since InsertData takes a
    // typed row. SQLite keeps a text that it cannot convert to the column's type, so 'abc' really
    // is stored as the slot.
    SQLite::Database(options.dataFolder / "ClientPersistence.db", SQLite::OPEN_READWRITE)
        .exec("UPDATE PawnShopTimersDAO SET SlotIndex = 'abc' WHERE TimerId = 'b';"
              // Nor does one whose key is no text that the game could have written.
              "INSERT INTO PawnShopTimersDAO VALUES (X'C3FF', 2.5)");
    EditPlayer([](Server::Player& player) {
        for (const char* id : {"a", "b", "c"})
            player.sales.push_back({.id = id, .item = "toaster", .state = "NEW"});
    });

    const auto model = GameServices::GetService<IPawnShopModel>();
    Await(model->Init());
    std::map<std::string, int> slots;
    for (const SellTimer& timer : Await(model->GetCurrentSellTimers()))
        slots[timer->TimerId] = timer->SlotIndex;
    EXPECT_EQ(slots["a"], 1);
    EXPECT_EQ(slots["c"], 3);
    EXPECT_THAT(slots["b"], testing::AnyOf(0, 2)) << "The sale whose row is lost takes a free slot";
    // Each unreadable row is logged once under its key, and a key that is a blob is written as an
    // SQL literal.
    EXPECT_EQ(CountLogged("The row b of the table PawnShopTimersDAO in the database ClientPersistence cannot be read"),
              1);
    EXPECT_EQ(CountLogged("The row X'C3FF' of the table PawnShopTimersDAO in the database ClientPersistence cannot be "
                          "read"),
              1);
}

// With three slots, the globe is in 0 and the first toaster in 1. The second toaster is a sale
// nobody chose a slot for, and the only slot left, 2, is held for the jukebox while its request is
// out. Once the jukebox is refused, slot 2 is released and the waiting toaster gets it.
TEST_F(PawnShop, ASaleMadeTwiceWaitsForASlotThatAnotherItemHolds)
{
    StepToServices();
    EditPlayer([](Server::Player& player) {
        player.currencies.storageSlots = 3;
        player.AddItems({"toaster", 2});
        player.AddItems({"jukebox"});
        player.sales.push_back({.id = "old", .item = "globe", .state = "OLD"});
    });
    // Amounts cached before the edit would hide the new slot count, so the cache is dropped before
    // the model is asked.
    GameServices::GetService<CurrencyModel>()->InvalidateCache();
    const auto model = GameServices::GetService<IPawnShopModel>();
    Await(model->Init());
    ASSERT_EQ(Await(model->GetPlayerSlotAmount()), 3);

    // The first attempt is carried out and its answer stalls; the repeated one sells the second toaster.
    GetServer().Inject({.path = "/pawn/multiple", .kind = Fault::Kind::Stall});
    Await(model->SellItem("toaster", 1, ItemQualityState::WORN));
    // The globe and both toasters: the stalled attempt and its repetition each made a sale.
    ASSERT_EQ(PlayerOnServer().sales.size(), 3);

    // The jukebox holds the last slot until the server refuses it, and the list is read meanwhile.
    GetServer().Inject({.path = "/pawn/multiple", .kind = Fault::Kind::Delay, .delay = 5s});
    const Task<> refused = model->SellItem("jukebox", 2, ItemQualityState::WORN);
    // Two of the five seconds of delay pass, so the list below is read while the jukebox still
    // holds its slot.
    StepFor(2);
    for (const SellTimer& timer : Await(model->GetCurrentSellTimers())) {
        // The index of a sale that has no slot says nothing, so only sales found by their id are
        // checked.
        if (model->GetTimerById(timer->TimerId))
            EXPECT_LT(timer->SlotIndex, 2) << "Only the held slot is free";
    }
    Await(refused);

    std::map<int, std::string> bySlot;
    for (const SellTimer& timer : Await(model->GetCurrentSellTimers())) {
        EXPECT_TRUE(model->GetTimerById(timer->TimerId));
        bySlot.emplace(timer->SlotIndex, timer->ItemId);
    }
    EXPECT_THAT(bySlot, testing::ElementsAre(testing::Pair(0, "globe"), testing::Pair(1, "toaster"),
                                             testing::Pair(2, "toaster")));
}

// The player was given no jukebox, so the first batch fails. It must report the failure once, end
// the selling state and leave the next batch able to go through.
TEST_F(PawnShop, AFailedBatchReportsNothingAndHoldsNothingUp)
{
    StepToServices();
    EditPlayer([](Server::Player& player) { player.AddItems({"toaster"}); });
    const auto model = GameServices::GetService<IPawnShopModel>();
    int failures = 0;
    model->OnRequestFailure.Add([&] { ++failures; });

    Await(model->SellItem("jukebox", 0, ItemQualityState::NEW));
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(model->IsSelling());

    Await(model->SellItem("toaster", 0, ItemQualityState::WORN), 3);
    Step();
    const auto placed = RecordedAnalytics::Events("pawn_item_placed");
    // Only the toaster was placed; an event for the failed jukebox would make this two.
    ASSERT_EQ(placed.size(), 1);
    EXPECT_EQ(placed[0]["item_id"], "toaster");
}

// A sale, a claim and a claim of everything each take effect on the server while the client sees
// only a failure. After each one the model has to agree with the server on the sales and on the
// currency, although OnRequestFailure is raised too, three times in all.
TEST_F(PawnShop, AnExchangeWhoseAnswerIsLostIsReadBackFromTheServer)
{
    const auto model = StartWithAToasterAndAnOldSale(*this);
    const auto currencies = GameServices::GetService<CurrencyModel>();
    int failures = 0;
    model->OnRequestFailure.Add([&] { ++failures; });

    // Each exchange below is carried out by the server, whose answer stalls; the repeated request is then refused.
    const auto serversSalesBySlot = [&] {
        std::map<int, std::string> bySlot;
        std::set<std::string> shown, stored;
        for (const SellTimer& timer : Await(model->GetCurrentSellTimers())) {
            EXPECT_TRUE(bySlot.emplace(timer->SlotIndex, timer->TimerId).second)
                << "Two sales in slot " << timer->SlotIndex;
            EXPECT_TRUE(model->GetTimerById(timer->TimerId));
            shown.insert(timer->TimerId);
        }
        for (const Server::Sale& sale : PlayerOnServer().sales)
            stored.insert(sale.id);
        // Comparing whole sets catches both a claimed sale that is still shown and a new one that
        // is missing.
        EXPECT_EQ(shown, stored);
        EXPECT_EQ(Await(currencies->Require()).SoftCurrency, PlayerOnServer().currencies.softCurrency);
        return bySlot;
    };

    GetServer().Inject({.path = "/pawn/multiple", .kind = Fault::Kind::Stall});
    Await(model->SellItem("toaster", 1, ItemQualityState::WORN));
    const auto afterSale = serversSalesBySlot();
    ASSERT_THAT(afterSale, testing::ElementsAre(testing::Pair(0, "old"), testing::Pair(1, testing::_)));
    // The test did not choose the id of the new sale, so it is taken from the slot the toaster was
    // sold into.
    const std::string sold = afterSale.at(1);
    const auto rows = GameServices::GetService<IDatabase>()->GetTable<PawnShopTimersDAO>();
    const auto row = std::ranges::find(rows, sold, &PawnShopTimersDAO::TimerId);
    // The chosen slot must be stored even though the sale's answer never came, or the next start
    // could not find it there.
    EXPECT_TRUE(row != rows.end() && row->SlotIndex == 1);

    GetServer().Inject({.path = "/old/actions/claim", .kind = Fault::Kind::Stall});
    Await(model->ClaimSell("old"));
    EXPECT_THAT(serversSalesBySlot(), testing::ElementsAre(testing::Pair(1, sold)));

    // The toaster's sale has to be over before a claim of everything can take it.
    SkipTime(2h);
    GetServer().Inject({.path = "/claim-all", .kind = Fault::Kind::Stall});
    // The second fault answers the repeated request with a refusal, so the client never learns
    // which sales were claimed and the result is nullopt, not an empty list.
    GetServer().Inject({.path = "/claim-all", .status = 409});
    EXPECT_EQ(Await(model->ClaimAllItems()), std::nullopt);
    EXPECT_THAT(serversSalesBySlot(), testing::IsEmpty());
    EXPECT_EQ(failures, 3);
}

TEST_F(PawnShop, AListThatLeftBeforeASaleWasMadeDoesNotHideTheSale)
{
    const auto model = StartWithAToasterAndAnOldSale(*this);
    Await(model->ClaimSell("old"));

    GetServer().Inject({.path = "/pawn", .kind = Fault::Kind::Delay, .delay = 4s, .method = "GET"});
    // The read is started but not awaited, so its request leaves while there are no sales. Its
    // empty answer is right for that moment and is what the caller gets, yet the sale made
    // meanwhile must still be listed afterwards.
    const Task<SellTimers> early = model->GetCurrentSellTimers();
    Await(model->SellItem("toaster", 0, ItemQualityState::WORN));
    EXPECT_THAT(Await(early), testing::IsEmpty());
    EXPECT_THAT(Await(model->GetCurrentSellTimers()), testing::SizeIs(1));
}

TEST_F(PawnShop, AListThatLeftBeforeALaterOneCameInDoesNotReplaceIt)
{
    const auto model = StartWithAToasterAndAnOldSale(*this);
    Await(model->ClaimSell("old"));

    // The slow read leaves before the sale, and the read after the sale overtakes it.
    GetServer().Inject({.path = "/pawn", .kind = Fault::Kind::Delay, .delay = 6s, .method = "GET"});
    const Task<SellTimers> slow = model->GetCurrentSellTimers();
    Await(model->SellItem("toaster", 0, ItemQualityState::WORN));
    EXPECT_THAT(Await(model->GetCurrentSellTimers()), testing::SizeIs(1));
    // Awaiting the slow read last lets its outdated, empty answer come in after the newer list,
    // which has to stand.
    Await(slow);
    EXPECT_THAT(Await(model->GetCurrentSellTimers()), testing::SizeIs(1));
}

// If null were taken for an empty list, the old sale would vanish from its slot. It is an error
// instead, and the first read after the two faults shows the old sale alone, as the toaster was
// never sold.
TEST_F(PawnShop, AnAnswerOfNullIsNoListOfSales)
{
    ExpectLogged("no list of sales");
    const auto model = StartWithAToasterAndAnOldSale(*this);

    // The sale and the read after it are both answered so, and neither is carried out.
    GetServer().Inject({.path = "/pawn", .count = 2, .status = 200, .body = "null"});
    Await(model->SellItem("toaster", 1, ItemQualityState::WORN));
    EXPECT_THROW(Await(model->GetCurrentSellTimers()), std::runtime_error);
    const SellTimers timers = Await(model->GetCurrentSellTimers());
    ASSERT_THAT(timers, testing::SizeIs(1));
    EXPECT_EQ(timers[0]->TimerId, "old");
}

// A success status alone does not make a claim: an answer that lacks the payment or the claimed
// ids must throw and leave the sale, its row and the analytics as they were. The cached currency
// is dropped all the same, so that the next reader asks the server.
TEST_F(PawnShop, AClaimAnsweredWithoutWhatItPaidIsNoClaim)
{
    const auto model = StartWithAToasterAndAnOldSale(*this);
    const auto currencies = GameServices::GetService<CurrencyModel>();
    const auto rows = [] { return GameServices::GetService<IDatabase>()->GetTable<PawnShopTimersDAO>(); };
    ASSERT_THAT(rows(), testing::SizeIs(1));

    // Each answer stands in for the claim, which the server leaves undone.
    const std::pair<const char*, const char*> answers[] = {
        {"/old/actions/claim", "null"},
        {"/old/actions/claim", "{}"},
        {"/old/actions/claim", R"({"id": "softCurrency"})"},
        {"/claim-all", "null"},
        {"/claim-all", "{}"},
        {"/claim-all", R"({"claimedPawnIds": null})"},
    };
    for (const auto& [path, body] : answers) {
        SCOPED_TRACE(fmt::format("{} answered {}", path, body));
        // Fills the cache, without which the check below that the claim emptied it would prove
        // nothing.
        Await(currencies->Require());
        GetServer().Inject({.path = path, .status = 200, .body = body});
        // The empty continuation discards the list of ids, so that both kinds of claim fit one
        // Task<>.
        const Task<> claim =
            std::string_view(path) == "/claim-all" ? model->ClaimAllItems().Then([] {}) : model->ClaimSell("old");
        EXPECT_THROW(Await(claim), std::runtime_error);
        EXPECT_FALSE(currencies->HasCachedAmounts());
        EXPECT_THAT(rows(), testing::SizeIs(1));
        const SellTimers timers = Await(model->GetCurrentSellTimers());
        ASSERT_THAT(timers, testing::SizeIs(1));
        EXPECT_EQ(timers[0]->TimerId, "old");
    }
    EXPECT_THAT(RecordedAnalytics::Events("pawn_item_sold"), testing::IsEmpty());

    // With the injected answers used up, the same sale can still be claimed and paid.
    EXPECT_EQ(Await(model->ClaimAllItems()), std::vector<std::string>{"old"});
    EXPECT_EQ(Await(currencies->Require()).SoftCurrency, PlayerOnServer().currencies.softCurrency);
}

// Init runs again two seconds into the jukebox's five-second delay. The server does not list that
// sale yet, so Init must respect the model's own hold on slot 1, and the jukebox must end up
// there.
TEST_F(PawnShop, AStartWhileASaleIsOnItsWayLeavesItsSlotToIt)
{
    StepToServices();
    EditPlayer([](Server::Player& player) {
        player.AddItems({"toaster"});
        player.AddItems({"jukebox"});
    });
    const auto model = GameServices::GetService<IPawnShopModel>();
    Await(model->Init());
    GetServer().Inject({.path = "/pawn/multiple", .kind = Fault::Kind::Stall});
    Await(model->SellItem("toaster", 0, ItemQualityState::WORN));

    GetServer().Inject({.path = "/pawn/multiple", .kind = Fault::Kind::Delay, .delay = 5s});
    const Task<> sale = model->SellItem("jukebox", 1, ItemQualityState::WORN);
    StepFor(2);
    Await(model->Init());
    Await(sale);

    EXPECT_THAT(ItemsBySlot(*this, *model),
                testing::ElementsAre(testing::Pair(0, "toaster"), testing::Pair(1, "jukebox")));
}

// The lost sale was put in slot 1 by the model, not by the player, so it gives way when the
// toaster is sold into 1 and moves on to 2, the next free slot.
TEST_F(PawnShop, ASlotChosenBeforeTheScreenLearntOfASaleThereGoesToTheChoice)
{
    const auto model = StartWithAToasterAndAnOldSale(*this);
    // A sale whose answer was lost is read and given the lowest free slot, which the screen still shows free.
    EditPlayer(
        [](Server::Player& player) { player.sales.push_back({.id = "lost", .item = "jukebox", .state = "NEW"}); });
    Await(model->HurryTimers());
    ASSERT_EQ(model->GetTimerById("lost")->SlotIndex, 1);

    Await(model->SellItem("toaster", 1, ItemQualityState::WORN));
    const auto expected =
        testing::ElementsAre(testing::Pair(0, "globe"), testing::Pair(1, "toaster"), testing::Pair(2, "jukebox"));
    EXPECT_THAT(ItemsBySlot(*this, *model), expected);

    // The next start finds each sale where it was last put.
    Await(model->Init());
    // The rows must have followed the move: one still naming slot 1 for the lost sale would clash
    // with the toaster's here.
    EXPECT_THAT(ItemsBySlot(*this, *model), expected);
}

// Claiming everything leaves the row of the old sale behind. That row names slot 0 but belongs to
// no current sale, so it does not keep the toaster out of 0, and claiming the toaster's sale
// removes the toaster's row alone.
TEST_F(PawnShop, OnlyAClaimOfOneSaleDeletesItsRow)
{
    const auto model = StartWithAToasterAndAnOldSale(*this);
    const auto rows = [] {
        std::map<std::string, int> slots;
        for (const PawnShopTimersDAO& row : GameServices::GetService<IDatabase>()->GetTable<PawnShopTimersDAO>())
            slots.emplace(row.TimerId, row.SlotIndex);
        return slots;
    };
    ASSERT_EQ(Await(model->ClaimAllItems()), std::vector<std::string>{"old"});
    Await(model->SellItem("toaster", 0, ItemQualityState::WORN));
    const std::string sale = Await(model->GetCurrentSellTimers()).at(0)->TimerId;
    EXPECT_THAT(rows(), testing::UnorderedElementsAre(testing::Pair(sale, 0), testing::Pair("old", 0)));

    // An end of 0 lies far in the past, so the sale can be claimed without moving the clock.
    EditPlayer([](Server::Player& player) { player.sales.at(0).endsAt = 0; });
    Await(model->ClaimSell(sale));
    EXPECT_THAT(rows(), testing::ElementsAre(testing::Pair("old", 0)));
}

// The first lamp of the answer goes with the first lamp of the batch, slot 2, and the second with
// the second, slot 1. The stranger was not in the batch and "left out" is not in the answer, so
// neither appears in the result.
TEST_F(PawnShop, AnAnswerIsMatchedToItsBatchByItemInOrder)
{
    const std::string end = "2020-01-01T10:05:00Z";
    const PawnTimerStatusList answer{{{"1", "lamp", end}, {"2", "stranger", end}, {"3", "lamp", end, "shiny"}},
                                     "2020-01-01T11:00:00+01:00"};
    const SaleBatch sold =
        MatchTimers({{.Id = "lamp", .Index = 2}, {.Id = "left out"}, {.Id = "lamp", .Index = 1}}, answer);

    ASSERT_EQ(sold.size(), 2);
    EXPECT_EQ(std::pair(sold[0].TimerStatus->SlotIndex, sold[1].TimerStatus->SlotIndex), std::pair(2, 1));
    // The server's 11:00 at +01:00 is 10:00 UTC, five minutes before the end. Those five minutes
    // are counted from the local clock, so a clock that differs from the server's does not shift
    // the countdown.
    EXPECT_EQ(sold[0].TimerStatus->TimerEnd, Time::UtcNow() + 5min);
    // An unknown state is logged, but its sale is kept.
    EXPECT_EQ(CountLogged("Failed to parse item state! shiny"), 1);
    // Without the server's time the time left cannot be worked out.
    EXPECT_THROW(ParseSellTimerStatus(answer.PawnTimerStatuses[0], std::nullopt), std::runtime_error);
}

TEST_F(PawnShopClock, ASaleIsOverOnlyOnceItsEndHasPassed)
{
    // End and server time are equal, so TimerEnd is the current moment, and one step of the clock
    // carries it past.
    const SellTimer sale = ParseSellTimerStatus({"1", "lamp", "2020-01-01T10:05:00Z"}, "2020-01-01T10:05:00Z");
    EXPECT_FALSE(sale->Finished()) << "It ends this very moment";
    Step();
    EXPECT_TRUE(sale->Finished());
}

TEST_F(PawnShop, AClaimNamesItsSaleAsOneWholePartOfThePath)
{
    StepToServices();
    const std::string id = "a/../b?c";
    EditPlayer([&](Server::Player& player) { player.sales.push_back({.id = id, .item = "toaster", .state = "NEW"}); });
    const int before = PlayerOnServer().currencies.softCurrency;

    Await(GameServices::GetService<IPawnShopModel>()->ClaimSell(id));
    EXPECT_GT(PlayerOnServer().currencies.softCurrency, before);
    EXPECT_THAT(PlayerOnServer().sales, testing::IsEmpty());
    // Unencoded, the slashes would split the id into several parts of the path and the question
    // mark would begin a query, so the claim would name something else.
    EXPECT_THAT(GetServer().Requests("/pawn/a%2F..%2Fb%3Fc/actions/claim"), testing::SizeIs(1));
}

TEST(PawnShopCountdown, ShowsTheTwoLargestUnits)
{
    const std::pair<TimeSpan, const char*> cases[] = {
        {25h + 5min + 30s, "25:05"}, {4min + 7s, "4:07"}, {42s, "42"}, {5900ms, "05"}, {999ms, ""}};
    for (const auto& [remaining, text] : cases)
        EXPECT_EQ(SlotButtonUI::CountdownText(remaining), text);
}

} // namespace
} // namespace Zarvex
