#include "engine/testing/gtest/EngineTest.h"
#include "game/auction/room/AuctionConnectionService.h"
#include "game/auction/yard/CameraMover.h"
#include "game/auction/yard/LotController.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/player/InventoryModel.h"
#include "game/core/rooms/MatchMakingClient.h"
#include "tests/harness/game/AuctionHarness.h"

namespace {

using namespace Zarvex;
using Server::BotPlay;

struct OnlineAuction : HarnessTest<AuctionHarness> {
    void SetUp() override
    {
        Start();
        StepToLobby();
        Switches().bots = BotPlay::NeverBid;
        before = PlayerOnServer();
        JoinAuction();
    }

    Server::Switches& Switches() { return GetServer().GetSwitches(); }
    static bool HasSavedAuction() { return GameServices::GetService<AuctionConnectionService>()->HasActiveAuction(); }
    static std::string LookOfUnit(int lot) { return Find<LotController>()->GetUnit(lot)->animator->CurrentState(); }

    static int LotInView()
    {
        const float x = CameraMover::Main()->CM_CameraControls.Position().x();
        return int(std::lround(x / Find<LotController>()->GetUnit(1)->Object().Position().x()));
    }

    void ExpectTheGameToShowTheServersRecord()
    {
        const Server::Player record = PlayerOnServer();
        const CurrencyAmounts shown = Await(GameServices::GetService<CurrencyModel>()->Get()).value();
        EXPECT_EQ(shown.SoftCurrency, record.currencies.softCurrency);
        EXPECT_EQ(shown.Trophies, record.currencies.trophies);
        EXPECT_EQ(Await(GameServices::GetService<IInventoryModel>()->GetInventoryItems()).size(),
                  record.storage.size());
    }

    Server::Player before;
};

/// Notes what the player collects.
struct Haul : Owner {
    Haul() { GameServices::GetService<SignalDispatcher>()->AddListener<OnCollectItemSignal>(this, &Haul::Add); }
    void Add(const OnCollectItemSignal& signal) { ++items[{signal.Item.Id, signal.Item.State}]; }

    std::map<std::pair<std::string, std::string>, int> items;
};

TEST_F(OnlineAuction, WhatIsWonAndCollectedByTapsIsWhatTheServerRecords)
{
    const Haul haul;
    StepUntilScene("MatchmakingUI");
    EXPECT_FALSE(FindVisible("waitingRoom"));
    TakeTheLead(0);
    StepUntilScene("LotFinishedUI");

    // Nobody bids on the second lot.
    StepUntilLot(1, LotStatus::FINISHED);
    EXPECT_FALSE(TryUntil([] { return Scenes::IsLoaded("LotFinishedUI"); }, 6));
    // Without the player's word the server would wait for much longer.
    EXPECT_TRUE(TryUntil([&] { return Room().GetCurrentLotStatus() == LotStatus::INSPECT; }, 3));
    EXPECT_EQ(LotInView(), 2);
    TakeTheLead(2);

    for (const int lot : {2, 0}) {
        CollectByHand();
        EXPECT_EQ(LotInView(), lot);
    }
    const int paid = Room().GetLotBidValue(0) + Room().GetLotBidValue(2);
    const int trophies = Room().GetPlayerTrophies(Room().GetSessionId());
    FinishAuction();

    const Server::Player after = PlayerOnServer();
    Haul stored;
    for (const Server::Stack& stack : after.storage)
        stored.items[{stack.itemId, stack.state}] += stack.quantity;
    EXPECT_GE(haul.items.size(), 5u);
    EXPECT_EQ(haul.items, stored.items);
    EXPECT_EQ(after.currencies.softCurrency, before.currencies.softCurrency - paid);
    EXPECT_EQ(after.currencies.trophies, before.currencies.trophies + trophies);
    ExpectTheGameToShowTheServersRecord();
    EXPECT_FALSE(HasSavedAuction());

    EXPECT_EQ(RecordedAnalytics::Events("match_started").size(), 1u);
    EXPECT_EQ(RecordedAnalytics::Events("match_finished").at(0).at("total_cash_paid"), paid);
    EXPECT_EQ(RecordedAnalytics::UserProperty("lockers_bought_total"), "2");
}

TEST_F(OnlineAuction, APlayerWhoIsOutbidGoesToTheResultsWithoutCollectingOrPaying)
{
    Switches().bots = BotPlay::AlwaysOutbid;
    StepUntilLot(0, LotStatus::PLAY);
    Tap("bidButton");
    StepUntil([] { return Scenes::IsLoaded("ResultsScene") || Scenes::IsLoaded("CollectUI"); }, 200);
    EXPECT_FALSE(Scenes::IsLoaded("CollectUI"));

    FinishAuction();
    EXPECT_EQ(PlayerOnServer().currencies.softCurrency, before.currencies.softCurrency);
    EXPECT_THAT(PlayerOnServer().storage, testing::IsEmpty());
}

TEST_F(OnlineAuction, GoesOnInItsSceneThroughADropInEveryPhase)
{
    const IAuctionRoom* room = &Room();
    int drops = 0;
    const auto drop = [&] {
        GetServer().DropSockets();
        StepFor(0.5);
        EXPECT_EQ(CountLogged("Trying to reconnect"), ++drops);
    };

    drop();
    StepUntilScene("MatchmakingUI");
    drop();
    StepUntilLot(0, LotStatus::INSPECT);
    drop();
    StepUntilLot(0, LotStatus::PLAY);
    drop();
    TakeTheLead(0);
    StepUntilScene("LotFinishedUI");
    drop();
    TakeTheLead(1);
    StepUntilScene("CollectUI");
    EXPECT_EQ(&Room(), room);

    // The room has been left by now.
    GetServer().DropSockets();
    FinishAuction();
    EXPECT_EQ(CountLogged("Trying to reconnect"), drops);
    ExpectTheGameToShowTheServersRecord();
}

TEST_F(OnlineAuction, ADropBetweenTheLastSaleAndThePayoutEndsInTheLobbyWithTheWinnings)
{
    TakeTheLead(2);
    StepUntilLot(2, LotStatus::FINISHED);
    GetServer().DropSockets();

    StepUntilScene("LobbyUI", 30);
    EXPECT_THAT(PlayerOnServer().storage, testing::Not(testing::IsEmpty()));
    ExpectTheGameToShowTheServersRecord();
}

TEST_F(OnlineAuction, FiveRefusedRejoinsLeadToTheLobbyAndKeepTheSavedAuction)
{
    StepUntilLot(0, LotStatus::PLAY);
    Switches().refuseRejoins = true;
    GetServer().DropSockets();

    StepUntilScene("PopupUI", 4);
    EXPECT_EQ(CountLogged("Trying to reconnect"), 5);
    StepUntilScene("LobbyUI");
    EXPECT_TRUE(HasSavedAuction());
}

TEST_F(OnlineAuction, ARoomThatTheServerClosesInTheMiddleOfALotLeadsToTheLobby)
{
    StepUntilLot(0, LotStatus::PLAY);
    // The same account asks for a seat on another device, which gives this one up.
    Await(GameServices::GetService<MatchMakingClient>()->ReserveAuctionRoom("City01", "char1", ""));

    StepUntilScene("LobbyUI", 10);
    EXPECT_EQ(CountLogged("Trying to reconnect"), 0);
}

TEST_F(OnlineAuction, ARestartInTheMiddleOfALotReturnsToItsBidding)
{
    TakeTheLead(0);
    StepUntilLot(1, LotStatus::PLAY);
    Start();

    StepUntilScene("AuctionUI", 5);
    StepFor(0.2);
    EXPECT_FALSE(FindVisible("waitingRoom"));
    EXPECT_EQ(LotInView(), 1);
    EXPECT_EQ(LookOfUnit(0), "Won");
    EXPECT_EQ(LookOfUnit(1), "Open");
    EXPECT_EQ(RecordedAnalytics::UserProperty("auctions_played_total"), "1");

    TakeTheLead(1);
    FinishAuction();
    EXPECT_GE(PlayerOnServer().storage.size(), 5u);
    ExpectTheGameToShowTheServersRecord();
}

TEST_F(OnlineAuction, CancelInTheWaitingRoomReturnsToTheLobbyFromWhereAnotherCanBeJoined)
{
    const std::string firstRoom = Room().GetRoomId();
    Tap("cancelButton");
    StepUntilScene("LobbyUI");
    EXPECT_TRUE(HasSavedAuction());
    EXPECT_EQ(PlayerOnServer().currencies, before.currencies);

    JoinAuction();
    EXPECT_NE(Room().GetRoomId(), firstRoom);
    TakeTheLead(0);
}

TEST_F(OnlineAuction, AFailedPayoutReturnsToTheLobbyWithNothingCollectedOrCharged)
{
    Switches().failPayout = true;
    TakeTheLead(0);
    StepUntil([] { return Scenes::IsLoaded("LobbyUI") || Scenes::IsLoaded("CollectUI"); }, 200);

    EXPECT_TRUE(Scenes::IsLoaded("LobbyUI"));
    EXPECT_EQ(CountLogged("Failed to Send Rewards!"), 1);
    EXPECT_EQ(PlayerOnServer().currencies, before.currencies);
    EXPECT_FALSE(HasSavedAuction());
}

} // namespace
