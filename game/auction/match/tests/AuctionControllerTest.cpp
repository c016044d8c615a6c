/*
 * Plays auctions against a scripted room and checks what the player sees and what the client
 * sends. A test edits `script.state` and its lots first, then enters the scene through `Enter` or
 * takes the router's way through `RunTheStartFlow`. Later edits go out with `Publish`, and steps
 * of game time let the scenes react. The checks read the sent commands, the loaded scenes, the log
 * and the objects in the yard.
 */
#include "engine/world/Camera.h"
#include "game/auction/room/tests/ScriptedAuctionTest.h"
#include "game/auction/screens/collect/ItemInfo.h"
#include "game/auction/yard/LotController.h"
#include "game/core/config/ItemRepository.h"
#include "game/core/flow/RouterService.h"
#include "game/core/player/ProgressionModel.h"

namespace {

using namespace Zarvex;

struct Match : ScriptedAuctionTest {
    void Enter()
    {
        // The room has to exist before the scene loads: without one, the scene hands over to the
        // router.
        Rejoin();
        Await(Scenes::Load("GameScene"));
        StepUntilScene("AuctionWorld");
    }

    void RunTheStartFlow()
    {
        SaveConnection();
        GameServices::GetService<RouterService>()->OpenRouter(RoutingSource::Initialization);
        // Waits for the lobby to go, because one left over from an earlier round would satisfy the
        // caller's next wait for "LobbyUI" at once.
        StepUntilGone("LobbyUI");
    }

    // Dereferences the controller and the unit unchecked, so call it only after `Enter`.
    static StorageDisplay& Unit(int lot) { return *Find<LotController>()->GetUnit(lot); }
    static float CameraX() { return CameraMover::Main()->CM_CameraControls.Position().x(); }
};

TEST_F(Match, AnAuctionThatAlreadyRunsGoesStraightToTheSplashAndThenSaysReady)
{
    Enter();
    StepUntilScene("MatchmakingUI", 0.2);
    // The splash lasts `matchmakingTime`, by default 4 s. Nothing may be sent after 3.8 s, and the
    // next 0.4 s pass the mark at 4.2 s.
    StepFor(3.8);
    EXPECT_THAT(script.commands, testing::IsEmpty());
    StepFor(0.4);
    EXPECT_THAT(script.commands, testing::ElementsAre(testing::HasSubstr("AUCTION_LOT_READY")));
}

TEST_F(Match, ARejoinAfterTheLastSaleReachesTheResultsAndRecordsTheProgress)
{
    // Both lots are sold before the scene opens, so the way to the results cannot depend on a sale
    // that the scene itself has watched.
    script.state.currentLot = 1;
    Lot(0).status = Lot(1).status = "FINISHED";
    Enter();

    script.Say(R"({"rank":1})");
    script.state.players[ScriptedRoom::Self].trophiesEarned = 6;
    script.state.status = "REWARDS_SENT";
    Publish();
    StepUntilScene("ResultsScene", 1);
    EXPECT_EQ(GameServices::GetService<ProgressionModel>()->GetNewTrophies(), 6);
    EXPECT_EQ(GameServices::GetService<ProgressionModel>()->GetNewRank(), 1);
}

TEST_F(Match, APlayerWhoMissedASaleCanBidOnTheNextLotAtOnce)
{
    Lot(0).status = "PLAY";
    Enter();
    StepUntilScene("MatchmakingUI");
    StepUntilGone("MatchmakingUI");

    script.Drop();
    // These edits follow the drop and are not published, so the client has to catch up from the
    // state it finds when it is back.
    Lot(0) = {.bidValue = 100, .bidOwner = "rival", .status = "FINISHED"};
    Lot(1).status = "PLAY";
    script.state.currentLot = 1;
    StepFor(2.5);
    Tap("bidButton", 1);
    Step(2);
    EXPECT_THAT(script.commands.back(), testing::HasSubstr("AUCTION_BID"));
    EXPECT_EQ(CameraX(), Unit(1).Object().Position().x());
    EXPECT_EQ(Unit(1).animator->CurrentState(), "Open");
}

TEST_F(Match, NothingIsSentForASaleOnceTheSceneIsGone)
{
    Lot(0).status = "PLAY";
    Enter();
    Lot(0).status = "FINISHED";
    Publish();
    Await(Scenes::Load("PropFixture"));
    // Ten seconds outlast the default 4 s of the sold panel and 2 s of the auctioneer together, so
    // a wait that survived its scene would have sent its command by now.
    StepFor(10);
    EXPECT_THAT(script.commands, testing::IsEmpty());
}

TEST_F(Match, WithoutARoomTheSceneHandsOverToTheRouter)
{
    Await(Scenes::Load("GameScene"));
    StepUntilScene("LobbyUI");
    EXPECT_EQ(CountLogged("There is no connected auction room!"), 1);
}

TEST_F(Match, TheStartFlowForgetsAnAuctionThatIsOver)
{
    for (const char* status : {"FINISHED", "REWARDS_SENT", "REWARDS_ERROR"}) {
        script.state.status = status;
        RunTheStartFlow();
        // The flow gives a finished auction up to 10 s to be paid out, which this room never is.
        StepUntilScene("LobbyUI", 15);
        EXPECT_FALSE(Service()->HasActiveAuction()) << status;
    }
}

TEST_F(Match, TheStartFlowGivesUpOnARoomThatSendsNoState)
{
    script.state = {};
    RunTheStartFlow();
    StepUntilScene("LobbyUI", 15);
    // Unlike after a finished auction, the saved connection is kept: silence does not prove that
    // the auction is over.
    EXPECT_TRUE(Service()->HasActiveAuction());
}

TEST_F(Match, ANonsensicalServerGetsPlaceholdersAndStillEndsInTheResults)
{
    GameServices::GetService<IItemRepository>()->AddConfig(
        {.Id = "sly", .Archive = "../BoxPrefabs/steel_safe", .Price = "5"});
    ExpectLogged(R"(no item "unheard_of")");
    Lot(0).items["a"] = {"sly", "NEW"};
    Lot(0).items["b"] = {"unheard_of", "NEW"};
    Lot(0).boxes["a"] = {"no_box", "", "NEW"};
    script.state.currentLot = 200;
    Enter();
    EXPECT_EQ(CountLogged("MissingResource ../BoxPrefabs/steel_safe"), 1);
    const auto props = Unit(0).Object().GetAllInChildren<BoxCollider>();
    // One placeholder for each bad entry: the item whose archive is missing, the unknown item and
    // the unknown box.
    EXPECT_EQ(std::ranges::count(props, "placeholder", [](auto prop) { return prop->Object().Name(); }), 3);

    Lot(1).status = "PLAY";
    Publish();
    StepFor(1);
    // The price less the bid is 4,000,000,000 here, more than the 2,147,483,647 that a 32-bit int
    // can hold.
    Lot(1) = {.bidValue = -2'000'000'000, .bidOwner = "ghost", .dole = 9, .lotItemsPrice = 2'000'000'000};
    Lot(1).status = "FINISHED";
    Lot(0).bidOwner = ScriptedRoom::Self;
    Lot(0).lotItemsPrice = 654'321;
    script.state.status = "REWARDS_SENT";
    Publish();
    FinishAuction();
}

TEST_F(Match, DraggingPansTheCameraOnlyDuringALotAndTapsCollectNothingYet)
{
    script.state.currentLot = 1;
    Lot(1).items["a"] = {"radio", "NEW"};
    Enter();
    const CameraMover& mover = *CameraMover::Main();
    // Reads the camera's offset while the finger is still down. The steps after the release let
    // the camera return, so that the next call starts from rest.
    const auto followWhileDragging = [&] {
        Press({270, 400});
        Step();
        MoveTo({405, 400});
        Step(3);
        const QVector3D follow = mover.CameraFollow.LocalPosition();
        Release();
        Step(2);
        return follow;
    };
    EXPECT_EQ(followWhileDragging(), QVector3D());

    Lot(1).status = "INSPECT";
    Publish();
    StepFor(1);
    // A drag of 135 to the side moves the camera by half of `InspectPositions` in x and by all of
    // it in z, and leaves y at 0.
    EXPECT_EQ(followWhileDragging(), mover.InspectPositions * QVector3D(0.5, 0, 1));
    EXPECT_EQ(mover.CameraFollow.LocalPosition(), QVector3D());

    Find<LotItem>()->InvokeOnItemClicked();
    EXPECT_EQ(CountLogged("radio Clicked!"), 1);
    EXPECT_FALSE(Unit(1).IsEmpty());
}

TEST_F(Match, EveryItemPropKnowsItsPriceAndCollectsAtThePaceOfIt)
{
    ExpectLogged("Missing Config! mystery");
    for (const auto& [key, id] : {std::pair("a", "radio"), {"b", "gold_trophy"}, {"c", "mystery"}})
        Lot(0).items[key] = {id, "OLD"};
    Enter();

    std::map<std::string, std::pair<float, float>> collects;
    for (LotItem* item : FindAll<LotItem>()) {
        ItemInfo* info = item->Get<ItemInfo>();
        ASSERT_TRUE(info) << item->Item.Id;
        info->PlayCollectAnimation(info->GetCollectTimeScale());
        Step(2);
        EXPECT_EQ(item->Get<Animator>()->CurrentState(), "Collect") << item->Item.Id;
        collects[item->Item.Id] = {info->price, item->Get<Animator>()->Speed()};
    }
    using Collect = std::pair<float, float>;
    // Prices of 0 and 60 share the quicker pace, and 450 plays at normal speed. The item without a
    // config counts as 0 and still collects.
    EXPECT_THAT(collects, testing::UnorderedElementsAre(std::pair("radio", Collect{60, 1.5384616f}),
                                                        std::pair("gold_trophy", Collect{450, 1}),
                                                        std::pair("mystery", Collect{0, 1.5384616f})));
}

TEST_F(Match, AnUnturnedPropKeepsAQuarterOfTheSpacingInMetresFromTheWallsOfItsUnit)
{
    Lot(0).items["a"] = {"rubber_duck", "OLD"};
    Enter();
    StorageDisplay& unit = Unit(0);
    // Without a turn, the world bounds are as wide as the prop itself. Those of a turned prop
    // would be wider, and the measured gap smaller.
    unit.setProperty("angleRange", 0);
    unit.Distribute(0);
    Step();

    // World lengths divided by the unit's scale are metres, in which the spacing is given.
    const float metre = unit.Object().WorldScale().x();
    const SceneObject floor(unit.property("unitaryRoom").value<QObject*>());
    const QVector3D half = floor.WorldScale() / 2;
    const Bounds prop = Find<LotItem>()->Get<BoxCollider>()->WorldBounds();
    // The prop may stand nearer to either side wall, so the smaller of the two gaps counts.
    const float fromSide =
        std::min(prop.min.x() - (floor.Position().x() - half.x()), floor.Position().x() + half.x() - prop.max.x());
    EXPECT_NEAR(fromSide / metre, unit.property("spacingInMetersX").toFloat() / 4, 1e-4);
    EXPECT_NEAR((floor.Position().z() + half.z() - prop.max.z()) / metre,
                unit.property("spacingInMetersZ").toFloat() / 4, 1e-4);
}

} // namespace
