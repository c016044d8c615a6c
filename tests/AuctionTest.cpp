#include "engine/scene/Scenes.h"
#include "engine/testing/Inspection.h"
#include "engine/testing/gtest/EngineTest.h"
#include "engine/world/ScreenRect.h"
#include "game/auction/room/AuctionConnectionService.h"
#include "game/auction/room/AuctionSignals.h"
#include "game/auction/screens/collect/CollectUI.h"
#include "game/auction/yard/CameraMover.h"
#include "game/auction/yard/LotBox.h"
#include "game/auction/yard/LotController.h"
#include "game/auction/yard/StorageDisplay.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/player/InventoryModel.h"
#include "game/core/rooms/MatchMakingClient.h"
#include "tests/harness/game/AuctionHarness.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <SQLiteCpp/Database.h>

namespace {

using namespace Zarvex;
using namespace std::chrono_literals;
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

    /// Runs the last lot out on the server's clock, three seconds a frame, within that many frames.
    void RunTheAuctionOut(int mostFrames)
    {
        for (int frame = 0; frame < mostFrames && GetServer().IsInRunningAuction(before.id); ++frame) {
            SkipTime(3s);
            Step();
        }
        ASSERT_FALSE(GetServer().IsInRunningAuction(before.id));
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

TEST_F(OnlineAuction, TheCollectScreenPlaysItsFindsApartInTheirOrderAndASkipOpensOneBoxAfterAnother)
{
    StepUntilScene("MatchmakingUI");
    TakeTheLead(0);
    const auto beingCollected = []() -> StorageDisplay* {
        for (StorageDisplay* unit : FindAll<StorageDisplay>())
            if (unit->collecting && !unit->IsEmpty())
                return unit;
        return nullptr;
    };
    StepUntil([&] { return beingCollected() != nullptr; }, 400);
    StepFor(1);
    const StorageDisplay& unit = *beingCollected();
    const Animator& screen = *Find<CollectUI>()->property("animator").value<Animator*>();

    // The game time at which the screen took each new state, from now.
    const auto statesFor = [&](double seconds) {
        std::vector<std::pair<double, std::string>> states;
        const double start = Time::Now();
        for (std::string last = screen.CurrentState(); Time::Now() - start < seconds; Step()) {
            if (screen.CurrentState() != last)
                states.emplace_back(Time::Now() - start, last = screen.CurrentState());
        }
        return states;
    };
    const auto find = [](int count) {
        for (int item = 0; item < count; ++item)
            GameServices::GetService<SignalDispatcher>()->Dispatch(
                OnCollectItemSignal{.Item = {.Id = "toaster", .State = "NEW"}});
    };

    // Three finds in one frame play after one empty beat, a fifth of a second apart, in their order; a fourth and later
    // ones play the largest heap, and a find after a pause starts with a beat of its own.
    find(3);
    const auto burst = statesFor(1);
    ASSERT_EQ(burst.size(), 3u);
    const std::array<std::string, 3> heaps{"One", "Two", "Three"};
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(burst[step].second, heaps[step]);
        EXPECT_NEAR(burst[step].first, 0.2 * (step + 1), 1 / 60.0 + 1e-6) << burst[step].second;
    }
    find(1);
    const auto later = statesFor(0.5);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].second, "Many");
    EXPECT_NEAR(later[0].first, 0.2, 1 / 60.0 + 1e-6);

    // A skip opens each box that is left a tenth of a second after the one before.
    std::map<const LotBox*, double> opened;
    const double skipped = Time::Now();
    Tap("skipCollectButton");
    for (const double end = Time::Now() + 5; Time::Now() < end && !unit.IsEmpty(); Step()) {
        for (const LotBox* box : FindAll<LotBox>())
            if (box->collected && !opened.contains(box))
                opened[box] = Time::Now() - skipped;
    }
    std::vector<double> times;
    for (const auto& [box, time] : opened)
        times.push_back(time);
    std::ranges::sort(times);
    ASSERT_GE(times.size(), 2u) << "The unit should hold boxes to open";
    for (std::size_t box = 1; box < times.size(); ++box)
        EXPECT_NEAR(times[box] - times[box - 1], 0.1, 1 / 60.0 + 1e-6) << box;
}

TEST_F(OnlineAuction, NothingLandsOnTheNamesOrTrophiesOfTheSplash)
{
    StepUntilScene("MatchmakingUI");
    std::set<std::string> covered;
    // Each bidder's items, and the frames in which all four bidders showed both.
    std::map<std::string, std::set<const QQuickItem*>> bidders;
    int fullFrames = 0;
    for (int frame = 0; frame < 360 && Scenes::IsLoaded("MatchmakingUI"); ++frame, Step()) {
        const std::vector<SceneObject> shown = Inspection::VisibleObjects();
        std::map<std::string, int> inFrame;
        for (auto below = shown.begin(); below != shown.end(); ++below) {
            const bool isBidder = below->Name() == "trophies" || below->Name() == "playerNameText";
            if (!isBidder || Scenes::NameOf(*below) != "MatchmakingUI")
                continue;
            bidders[below->Name()].insert(below->Item());
            ++inFrame[below->Name()];
            for (auto above = below + 1; above != shown.end(); ++above) {
                const std::optional<std::string> text = Inspection::TextOf(*above);
                // Rects that only touch, as in a scaled row, overlap by a fraction of a pixel.
                const QRectF overlap = ScreenRect(*above).intersected(ScreenRect(*below));
                if (text && !text->empty() && !below->Item()->isAncestorOf(above->Item()) && overlap.width() > 1 &&
                    overlap.height() > 1)
                    covered.insert(*text + " over " + below->Name());
            }
        }
        fullFrames += inFrame["trophies"] == 4 && inFrame["playerNameText"] == 4;
    }
    EXPECT_THAT(covered, testing::IsEmpty());
    EXPECT_EQ(bidders["trophies"].size(), 4u);
    EXPECT_EQ(bidders["playerNameText"].size(), 4u);
    // The splash stands for 4 s, at 60 frames a second.
    EXPECT_GE(fullFrames, 200);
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
        // A drop soon after a rejoin fails that rejoin, and the next attempt comes after the pause that follows.
        EXPECT_TRUE(TryUntil([&] { return CountLogged("Trying to reconnect") > drops; }, 1));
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

TEST_F(OnlineAuction, ADropBetweenTheLastSaleAndThePayoutGoesOnToTheWinnings)
{
    TakeTheLead(2);
    StepUntilLot(2, LotStatus::FINISHED);
    GetServer().DropSockets();

    // Until it closes, the room takes the game back, which sees its auction through.
    FinishAuction();
    EXPECT_EQ(CountLogged("Trying to reconnect"), 1);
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

TEST_F(OnlineAuction, CancelAsTheAuctionStartsRejoinsItAndTheLobbyThenShowsItsTrophies)
{
    // While the news of the start is held back the waiting room still offers its way out.
    Switches().muteRooms = true;
    StepUntil([&] { return GetServer().IsInRunningAuction(before.id); }, 5);
    Tap("cancelButton");
    Switches().muteRooms = false;

    FinishAuction();
    StepFor(3);
    const int trophies = PlayerOnServer().currencies.trophies;
    EXPECT_NE(trophies, before.currencies.trophies);
    EXPECT_EQ(TextOf("trophiesTxt"), std::to_string(trophies));
}

TEST_F(OnlineAuction, AnAuctionGivenUpShowsItsPayoutInTheLobbyOnceTheServerHasMadeIt)
{
    // The server keeps the seat of a player whose game went quiet, and pays it out when the last lot is sold.
    StepUntilLot(0, LotStatus::PLAY);
    Switches().refuseRejoins = true;
    GetServer().DropSockets();
    StepUntil([&] { return bool(FindVisible("auctionLostPopup")); }, 60);
    Tap("auctionLostButton");
    ASSERT_NO_FATAL_FAILURE(RunTheAuctionOut(100));

    StepFor(20);
    const int trophies = PlayerOnServer().currencies.trophies;
    EXPECT_NE(trophies, before.currencies.trophies);
    EXPECT_EQ(TextOf("trophiesTxt"), std::to_string(trophies));
}

TEST_F(OnlineAuction, ARestartThatRejoinsAsTheAuctionEndsShowsTheLobbyWithItsPayout)
{
    // The player bids on nothing, so the auction's end changes nothing but the trophies.
    StepUntilLot(2, LotStatus::PLAY);
    Start();
    // The start flow has read the figures, and the room has taken the player back. Before the flow looks at the room,
    // the server's clock runs the last lot out and the scoring comes, one step a frame.
    StepUntil(
        [] {
            const auto connections = GameServices::GetService<AuctionConnectionService>();
            return connections && connections->GetConnectedRoom();
        },
        60);
    ASSERT_NO_FATAL_FAILURE(RunTheAuctionOut(5));

    StepUntilScene("LobbyUI", 30);
    StepFor(3);
    const int trophies = PlayerOnServer().currencies.trophies;
    EXPECT_NE(trophies, before.currencies.trophies);
    EXPECT_EQ(TextOf("trophiesTxt"), std::to_string(trophies));
    EXPECT_FALSE(HasSavedAuction());
}

TEST_F(OnlineAuction, ARestartWhoseRejoinComesAfterTheLastSaleShowsTheLobbyWithThePayout)
{
    // The start flow reads the figures and then waits for the pawn shop, while the server's clock runs the auction out.
    // The pawn shop's answer comes as the room scores, or once it has paid and closed.
    for (const auto [pawnShopDelay, isClosed] : {std::pair(12s, false), std::pair(30s, true)}) {
        SCOPED_TRACE(isClosed);
        if (isClosed)
            JoinAuction();
        StepUntilLot(2, LotStatus::PLAY);
        const int trophiesBefore = PlayerOnServer().currencies.trophies;
        GetServer().Inject(
            {.path = "/pawn", .kind = Server::Fault::Kind::Delay, .delay = pawnShopDelay, .method = "GET"});
        GetServer().ClearRequests();
        const int refusals = CountLogged("There is no such seat");
        Start();
        StepUntil([&] { return !GetServer().Requests("/pawn").empty(); });
        ASSERT_NO_FATAL_FAILURE(RunTheAuctionOut(10));
        if (isClosed) {
            Step(10);
            SkipTime(pawnShopDelay);
        }

        StepUntilScene("LobbyUI", 120);
        StepFor(3);
        const int trophies = PlayerOnServer().currencies.trophies;
        EXPECT_NE(trophies, trophiesBefore);
        EXPECT_EQ(TextOf("trophiesTxt"), std::to_string(trophies));
        EXPECT_EQ(CountLogged("There is no such seat") - refusals, int(isClosed));
        // A saved auction that cannot be rejoined is kept until another replaces it.
        EXPECT_EQ(HasSavedAuction(), isClosed);
    }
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

/// Two games of their own, on the real clock, against the server of this process.
struct TwoGames : HarnessTest<AuctionHarness> {
    void SetUp() override
    {
        SkipTime(std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()) - Now());
        GetServer().GetSwitches().bots = BotPlay::AlwaysOutbid;
    }

    void TearDown() override
    {
        for (QProcess& game : games) {
            game.kill();
            game.waitForFinished();
        }
    }

    void Launch(QProcess& game, const QString& folder)
    {
        QDir().mkpath(folder);
        // A player who has been through the tutorial already.
        SQLite::Database prefs(folder.toStdString() + "/VNDatabase.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        prefs.exec(R"(CREATE TABLE "VNUserPrefs" ("id" varchar primary key not null, "data" varchar,)"
                   R"( "objectFullNameType" varchar))");
        prefs.exec("INSERT INTO VNUserPrefs VALUES ('HAS_SHOWN_TUTORIAL', 'true', 'System.Boolean')");

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        game.setProcessEnvironment(environment);
        game.start(QCoreApplication::applicationDirPath() + "/lockerfray-drive",
                   {"--server", options.server->c_str(), "--data-dir", folder});
    }

    /// Serves until the game has answered that many commands, and yields the answers.
    std::vector<std::string> Answers(QProcess& game, std::size_t count)
    {
        std::vector<std::string> answers;
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(6);
             answers.size() < count && std::chrono::steady_clock::now() < end &&
             game.state() != QProcess::NotRunning;) {
            while (game.canReadLine())
                answers.push_back(game.readLine().trimmed().toStdString());
            SkipTime(std::chrono::milliseconds(5));
            GetServer().Tick();
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        return answers;
    }

    static std::vector<std::string> Texts(const std::string& dump, const std::string& name)
    {
        std::vector<std::string> texts;
        const Json screen = ParseJson(dump).value_or(Json::object());
        for (const Json& item : screen.value("items", Json::array())) {
            if (item.at("name") == name)
                texts.push_back(item.at("text"));
        }
        return texts;
    }

    std::array<QProcess, 2> games;
};

TEST_F(TwoGames, BidAgainstEachOtherInOneRoomAndSeeTheSameResults)
{
    // Each game goes on by itself, so both ask for a seat while the room gathers its bidders.
    const std::vector<std::string> commands{"until LobbyUI 120",
                                            "tap playButton 60",
                                            "until ProgressionUI 60",
                                            "dump",
                                            "tap cityPlayButton 60",
                                            "until AuctionUI 120",
                                            "tap bidButton 5",
                                            "wait 0.5",
                                            "dump",
                                            "until ResultsScene 300",
                                            "wait 2",
                                            "dump",
                                            "tap resultsOkButton 10",
                                            "until LobbyUI 60"};
    // The answers of the three dumps.
    constexpr std::size_t InTheLobby = 3, WhileBidding = 8, AtTheResults = 11;
    const QTemporaryDir folder;
    for (std::size_t i = 0; i < games.size(); ++i) {
        Launch(games[i], folder.filePath(QString::number(i)));
        for (const std::string& command : commands)
            games[i].write((command + "\n").c_str());
    }

    std::array<std::vector<std::string>, 2> answers;
    std::array<std::string, 2> names;
    for (std::size_t i = 0; i < games.size(); ++i) {
        answers[i] = Answers(games[i], commands.size());
        ASSERT_EQ(answers[i].size(), commands.size()) << games[i].readAllStandardError().toStdString();
        for (std::size_t line = 0; line < commands.size(); ++line) {
            if (commands[line] != "dump")
                EXPECT_EQ(answers[i][line], "ok") << commands[line];
        }
        names[i] = Texts(answers[i][InTheLobby], "playerName").at(0);
    }

    std::array<std::vector<std::string>, 2> results;
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Each saw the other's bid on that player's panel.
        const std::vector<std::string> panels = Texts(answers[i][WhileBidding], "playerNameText");
        const auto other = std::ranges::find(panels, names[1 - i]);
        ASSERT_NE(other, panels.end()) << names[1 - i];
        EXPECT_NE(Texts(answers[i][WhileBidding], "lastBidValue").at(std::size_t(other - panels.begin())), "Nope");

        for (const char* column : {"playerName", "playerProfit", "playerTrophyCurrency", "roomIdText"})
            std::ranges::copy(Texts(answers[i][AtTheResults], column), std::back_inserter(results[i]));
    }
    EXPECT_THAT(results[0], testing::IsSupersetOf(names));
    EXPECT_EQ(results[0], results[1]);
}

} // namespace
