/*
 * Plays the offline auction without a server, from the room alone up to the whole run of screens.
 * The room tests drive AuctionRoomOffline through its setters and read the outcome from its
 * getters, from the logged errors and from a SignalLog, whose Take also empties it. The last test
 * loads a scene and moves the room on by hand, while stepped time lets the screens catch up. The
 * order of calls matters: services and the tutorial step are set before the room or scene that
 * reads them is made.
 */
#include "engine/testing/gtest/EngineTest.h"
#include "game/auction/offline/AuctionRoomOffline.h"
#include "game/auction/offline/OfflineAuctionController.h"
#include "game/auction/room/tests/SignalLog.h"
#include "game/core/config/ConfigDownloader.h"
#include "game/core/onboarding/OnboardingDAO.h"
#include "game/core/player/CharacterModel.h"
#include "tests/harness/game/AuctionHarness.h"

namespace {

using namespace Zarvex;
using testing::ElementsAre;

struct OfflineAuction : HarnessTest<AuctionHarness> {
    void SetUp() override
    {
        Start();
        StepToLobby();
    }
};

TEST_F(OfflineAuction, BidsRiseByTheIncrementAndTheFinishedLotsOwnerPays)
{
    // The log is made ahead of the bids, so that it hears both. Two default lots start at 100 and
    // rise by 50: the player's bid makes it 150 and the rival's 200.
    SignalLog signals;
    AuctionRoomOffline room({{}, {}});
    Await(room.Connect("city"));

    room.SendBid();
    room.SetEnemyBid(1);
    // Rivals are numbered 0 to 2, so 3 is refused: it logs an error, raises no signal and leaves
    // enemy1 in the lead at 200.
    room.SetEnemyBid(3);
    EXPECT_EQ(signals.Take(), "0 at 150, 0 to OfflineSession, 0 at 200, 0 to enemy1");
    EXPECT_EQ(room.GetPlayerDataById("enemy1").LastBid, 200);
    EXPECT_EQ(CountLogged("Enemy index out of bounds"), 1);

    // The 500 does not become the price. The lot stood at 200, and the next bid comes to 300, two
    // increments above it.
    room.SetLotBidValue(500, -1);
    EXPECT_EQ(room.GetNextBidValue(), 300);

    // The second lot is finished while the first is still the current one.
    room.SetLotBidOwner("enemy2", 1);
    // Drops what the two setters above signalled, so that the next Take shows the sale alone.
    signals.Take();
    room.SetLotStatus(LotStatus::FINISHED, 1);
    EXPECT_EQ(signals.Take(), "1 sold:" + room.GetPlayerDataById("enemy2").PlayerName);
    // Nobody raised the second lot, so its owner pays the initial 100 out of 1000. Enemy1 leads
    // the first lot but pays nothing, as that lot is not finished; its last bid is cleared all the
    // same.
    EXPECT_EQ(room.GetPlayerDataById("enemy2").Money, 900);
    EXPECT_EQ(room.GetPlayerDataById("enemy1").Money, 1000);
    EXPECT_EQ(room.GetPlayerDataById("enemy1").LastBid, 0);

    std::vector<std::string> standings;
    for (const Results& line : room.GetResults())
        standings.push_back(line.PlayerData.PlayerId);
    // Enemy1 comes last although its money is untouched: it still leads the first lot, at a higher
    // price than enemy2 paid for the second.
    EXPECT_THAT(standings, ElementsAre("enemy0", "OfflineSession", "enemy2", "enemy1"));
}

TEST_F(OfflineAuction, AfterTheLastLotItAnswersNeutrallyAndTakesNoBids)
{
    // The one box names an unknown item, and the room leaves it out instead of failing.
    AuctionRoomOffline room({{.Boxes = {{.ItemId = "unheard_of"}}}});
    Await(room.Connect("city"));
    EXPECT_THAT(room.GetBoxes(0), testing::IsEmpty());
    // Here -1 means the current lot. Finishing the only lot moves the current index to 1, one past
    // the end, which is the state that the rest of the test examines.
    room.SetLotStatus(LotStatus::FINISHED, -1);

    SignalLog signals;
    room.SendBid();
    room.SendLotReady();
    EXPECT_EQ(signals.Take(), "");
    EXPECT_EQ(room.GetCurrentLotIndex(), 1);
    EXPECT_EQ(room.GetNextBidValue(), 0);
    EXPECT_FALSE(room.GetLotOwner(1));
    EXPECT_EQ(CountLogged("[SendBid] Could not get current lot."), 1);
}

TEST_F(OfflineAuction, RivalsAreNamedToSuitTheirPortraits)
{
    const BotConfig bots = GameServices::GetService<IConfigDownloader>()->GetBotConfig();
    // One room has just three rivals, so several rooms are made to see more pairs of portrait and
    // name. A portrait without an entry in the bot config makes at() throw, which fails the test
    // too.
    for (int room = 0; room < 12; ++room) {
        for (const PlayerData& rival : AuctionRoomOffline({}).GetEnemiesData())
            EXPECT_THAT(bots.byCharacter.at(rival.PlayerCharacter), testing::Contains(rival.PlayerName));
    }
}

TEST_F(OfflineAuction, NoRivalLooksLikeThePlayerOrLikeAnotherRival)
{
    for (const char* character : {"char1", "char2", "char3", "char4"}) {
        GameServices::GetService<CharacterModel>()->SelectCharacter(character);
        AuctionRoomOffline room({});
        ASSERT_EQ(room.GetLocalPlayerData().PlayerCharacter, character);
        // The player's own portrait goes in first, so a rival that shares it fails to insert just
        // as a repeated one does. The final size of 4 also proves that there were three rivals.
        std::set<std::string> seen{character};
        for (const PlayerData& rival : room.GetEnemiesData())
            EXPECT_TRUE(seen.insert(rival.PlayerCharacter).second) << rival.PlayerCharacter << " beside " << character;
        EXPECT_EQ(seen.size(), 4);
    }
}

TEST_F(OfflineAuction, WithoutBotNamesRivalsGoByTheirIds)
{
    // Replaces the service before the room is made, since the room names its rivals from the bot
    // config.
    GameServices::RegisterService<IConfigDownloader>(std::make_shared<ConfigDownloader>(nullptr));
    EXPECT_EQ(AuctionRoomOffline({}).GetEnemiesData().at(2).PlayerName, "enemy2");
}

TEST_F(OfflineAuction, RunsTheSameScreensToTheResultsAndMovesTheTutorialOn)
{
    OnboardingDAO().SetCurrentStep(OnboardingSteps::FirstAuction);
    Await(Scenes::Load("OfflineAuctionFixture"));
    // The two steps straddle the two-second mark: at 1.9 s the auction still waits, and at 2.1 s
    // the timeline plays.
    StepFor(1.9);
    EXPECT_EQ(Room().GetAuctionStatus(), AuctionStatus::WAITING);
    StepFor(0.2);
    EXPECT_TRUE(Find<Timeline>()->IsPlaying());
    EXPECT_THAT(Room().GetBoxes(0),
                ElementsAre(BoxData{"cardboard_box", {"armchair", "NEW"}}, BoxData{"steel_safe", {"", "WORN"}}));
    EXPECT_EQ(Room().GetLotPrice(0), 40 + 420);

    const auto server = OfflineAuctionController::GetOfflineInstance()->RoomOffline();
    server->SetLotStatus(LotStatus::INSPECT, 0);
    server->SetLotStatus(LotStatus::PLAY, 0);
    OfflineAuctionController::GetOfflineInstance()->SetWaitingForPlayerBid();
    TakeTheLead(0);
    // A rival has to take the lead back before the player can take it a second time.
    server->SetEnemyBid(2);
    TakeTheLead(0);
    // The bid that the tutorial waited for was required, and the next one optional.
    const auto bids = RecordedAnalytics::Events("onboarding_step_finished");
    // An assertion rather than an expectation, because the lines below index both events.
    ASSERT_EQ(bids.size(), 2u);
    EXPECT_EQ(bids[0].at("optional"), 0);
    EXPECT_EQ(bids[1].at("optional"), 1);
    server->SetLotStatus(LotStatus::FINISHED, 0);

    // The camera's arrival opens the next lot.
    StepUntilLot(1, LotStatus::PLAY);
    // The player won the first lot; this one goes to a rival.
    server->SetEnemyBid(0);
    EXPECT_EQ(Room().GetCurrentBidValue(), 210);
    server->SetLotStatus(LotStatus::FINISHED, 1);
    server->SetAuctionStatus("REWARDS_SENT");

    EXPECT_EQ(CollectByHand(), 4);
    StepUntilScene("ResultsScene");
    EXPECT_EQ(OnboardingDAO().GetCurrentStep(), OnboardingSteps::PawnShop);
}

} // namespace
