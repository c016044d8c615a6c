/*
 * Plays the game's economy through its own buttons (pawn shop, chests, hud money, item catalog)
 * and then compares what the screen shows with what the test server holds. A test usually sets the
 * player up on the server, reloads the lobby so the game reads that state, taps its way through,
 * and lets frames run until the answers have arrived. Server faults are injected just before the
 * tap whose request they should hit, so the order of those two lines matters. Nothing advances
 * between steps by itself: waiting is done by stepping frames or by skipping the clock.
 */
#include "engine/device/Input.h"
#include "engine/testing/Inspection.h"
#include "engine/testing/gtest/EngineTest.h"
#include "engine/widgets/Button.h"
#include "game/core/flow/RouterService.h"
#include "game/core/player/CurrencyModel.h"
#include "game/economy/inventory/InventoryItemUI.h"
#include "game/economy/pawnshop/IPawnShopModel.h"
#include "game/economy/pawnshop/SlotButtonUI.h"
#include "game/shell/hud/HudController.h"
#include "modules/VNApp.h"
#include "modules/audio/IAudioManager.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

using namespace std::chrono_literals;
using Server::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The shared vocabulary of the tests below. The helpers act through visible buttons where they
// can, so they need the right screen to be open: Sell and Slot work only inside the shop.
struct Economy : HarnessTest<GameHarness> {
    void StartWith(const std::function<void(Server::Player&)>& edit)
    {
        // The edit goes to the player on the server while the game is already in the lobby, so the
        // lobby is loaded again for the game to pick it up.
        StepToLobby();
        EditPlayer(edit);
        ReloadLobby();
    }

    void OpenShopWith(std::vector<Server::Stack> items)
    {
        StartWith([&](Server::Player& player) {
            for (const Server::Stack& stack : items)
                player.AddItems(stack);
        });
        Tap("pawnShopButton");
    }

    // Makes all its taps first and waits afterwards, so that quick taps can share a request. With
    // a count of 0 it taps nothing and just waits for a sale already under way.
    void Sell(int count)
    {
        for (int i = 0; i < count; ++i)
            Tap("inventoryItem");
        StepUntil([] { return !GameServices::GetService<IPawnShopModel>()->IsSelling(); });
        Step();
    }

    void WaitForAllSales()
    {
        // Two hours outlast the sales the tests start here. The frames after the jump let the
        // screen notice that they have ended.
        SkipTime(2h);
        StepFor(1.1);
    }

    // Slots are numbered from 0. The result is dereferenced unchecked, so the slot must be on
    // screen when this is called.
    SlotButtonUI& Slot(int index) { return *FindVisible(fmt::format("slot{}", index)).Get<SlotButtonUI>(); }

    void ExpectHudToMatchServer()
    {
        // Gives late answers and the running money count time to finish before the text is
        // compared. Only the end of the text has to match, which leaves room for anything written
        // before the number.
        StepFor(4);
        EXPECT_THAT(TextOf("currencyTxt"), testing::EndsWith(std::to_string(PlayerOnServer().currencies.softCurrency)));
    }
};

TEST_F(Economy, ItemsAreSoldInOneBatchAndClaimedSinglyAndAllAtOnce)
{
    OpenShopWith({{"toaster", 3, "NEW"}, {"globe", 1, "OLD"}, {"jukebox", 1}});
    const int before = PlayerOnServer().currencies.softCurrency;
    Sell(3);
    Sell(2);
    // Five taps make two requests, one for each call of Sell. The first places 3 sales and the
    // second has room for 1 of its 2, which makes 4.
    EXPECT_THAT(GetServer().Requests("/pawn/multiple"), SizeIs(2));
    EXPECT_THAT(PlayerOnServer().sales, SizeIs(4)) << "The fifth item finds no slot";
    EXPECT_TRUE(CanTap("inventoryItem"));
    EXPECT_FALSE(CanTap("claimAllButton"));

    WaitForAllSales();
    Tap("slot1");
    // The second tap lands on a slot that is already being claimed and must not send another
    // claim, hence the single request expected below.
    Tap("slot1");
    ExpectHudToMatchServer();
    EXPECT_THAT(GetServer().Requests("/actions/claim"), SizeIs(1));
    // Taken after the single claim, so that the difference computed further down is the money of
    // the remaining three sales alone.
    const int afterOne = PlayerOnServer().currencies.softCurrency;

    Tap("claimAllButton");
    // The claim counts its money up in thirty steps a thirtieth of a second apart, each value at least the last.
    std::vector<std::pair<double, int>> counted;
    // Looks at the label on every frame for two seconds, about twice as long as the count should
    // take. The step sits in the loop header, so it runs after each look.
    for (const double end = Time::Now() + 2; Time::Now() < end; Step()) {
        const SceneObject label = FindVisible("scValueText");
        const std::optional<std::string> text = label ? Inspection::TextOf(label) : std::nullopt;
        // The text "$ 75" gives 75. A missing label or text of another form gives -1, which the
        // next line drops along with repeats of the value last seen.
        const int value = text && text->starts_with("$ ") ? std::stoi(text->substr(2)) : -1;
        if (value > 0 && (counted.empty() || counted.back().second != value))
            counted.emplace_back(Time::Now(), value);
    }
    const int claimed = PlayerOnServer().currencies.softCurrency - afterOne;
    ASSERT_GE(claimed, 60) << "Smaller sums repeat values, which this count of steps cannot tell apart";
    ASSERT_EQ(counted.size(), 30u);
    EXPECT_TRUE(std::ranges::is_sorted(counted, {}, &std::pair<double, int>::second));
    // The first value is one thirtieth of the sum, rounded: for 100 that is 3.33, shown as 3,
    // which is within the half allowed.
    EXPECT_NEAR(counted.front().second, claimed / 30.0, 0.5);
    EXPECT_EQ(counted.back().second, claimed);
    // Thirty values have 29 gaps between them. The tolerance is half a step, with a little added
    // for floating point error.
    EXPECT_NEAR(counted.back().first - counted.front().first, 29 / 30.0, 1 / 60.0 + 1e-6);
    EXPECT_EQ(TextOf("scValueText"), fmt::format("$ {}", claimed));
    ExpectHudToMatchServer();
    EXPECT_GT(afterOne, before);
    EXPECT_THAT(PlayerOnServer().sales, IsEmpty());
    EXPECT_THAT(RecordedAnalytics::Events("pawn_item_placed"), SizeIs(4));
    EXPECT_THAT(RecordedAnalytics::Events("pawn_item_sold"), SizeIs(4));

    // The fifth item, refused earlier for want of a slot, now goes into the first one, which the
    // claims have emptied.
    Sell(1);
    EXPECT_TRUE(Slot(0).IsTimerSet());
}

TEST_F(Economy, QuickSalesLeaveTheOtherCellsWhereTheFingerExpectsThem)
{
    OpenShopWith({{"toaster"}, {"globe"}, {"bicycle"}, {"trumpet"}});
    StepFor(1);
    // Maps each visible item to its rectangle on screen. The key is the item's id, so two cells of
    // the same item would fall together; the four items here all differ.
    const auto places = [] {
        std::map<std::string, QRectF> found;
        for (const SceneObject& object : Inspection::VisibleObjects()) {
            if (const auto* cell = object.Get<InventoryItemUI>())
                found[cell->ItemId] = ScreenRect(object);
        }
        return found;
    };
    // The map is ordered by item name, so the rectangles are sorted again by row and then by
    // column to compare places whatever item stands in them.
    const auto inReadingOrder = [](const std::map<std::string, QRectF>& cells) {
        std::vector<QRectF> rects;
        for (const auto& [item, rect] : cells)
            rects.push_back(rect);
        std::ranges::sort(rects, {}, [](const QRectF& rect) { return std::pair(rect.y(), rect.x()); });
        return rects;
    };
    std::map<std::string, QRectF> shown = places();
    ASSERT_THAT(shown, SizeIs(4));
    const std::vector<QRectF> first = inReadingOrder(shown);

    // Each tap comes before the sale of the one before it has been answered.
    for (const char* item : {"toaster", "bicycle"}) {
        // Taps the remembered spot and not the item by name, as a finger would that does not wait
        // for the layout.
        Tap(shown.at(item).center());
        StepFor(0.3);
        shown.erase(item);
        // Equality asks for two things at once: the sold cell is gone, and no other cell has moved
        // into the gap.
        EXPECT_EQ(places(), shown) << "after selling the " << item;
    }
    StepUntil([] { return !GameServices::GetService<IPawnShopModel>()->IsSelling(); });
    ASSERT_THAT(PlayerOnServer().sales, SizeIs(2));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces. The order of the two sales is left open.
    EXPECT_THAT((std::vector{PlayerOnServer().sales[0].item, PlayerOnServer().sales[1].item}),
                testing::UnorderedElementsAre("toaster", "bicycle"));

    // Once the selling has paused, the rest close up from the start.
    StepFor(3);
    // The two cells left must fill the first two places of the original layout, in either order.
    EXPECT_THAT(inReadingOrder(places()), ElementsAre(first[0], first[1]));
}

TEST_F(Economy, SalesKeepTheirSlotsAndEndsAcrossARestartWithTheDeviceClockHoursOff)
{
    OpenShopWith({{"toaster", 1}, {"jukebox", 1}});
    Sell(2);
    const std::string first = Slot(0).timerId, second = Slot(1).timerId;
    // A copy from before the restart, searched by timer id on the next line. A slot's timer id is
    // the id of its sale on the server.
    const auto sales = PlayerOnServer().sales;
    const Server::Time end{Server::Duration(std::ranges::find(sales, first, &Server::Sale::id)->endsAt)};

    deviceClockError = 7h;
    RestartToLobby();
    Tap("pawnShopButton");
    StepFor(1);
    EXPECT_EQ(std::pair(Slot(0).timerId, Slot(1).timerId), std::pair(first, second));

    const SellTimer timer = GameServices::GetService<IPawnShopModel>()->GetTimerById(first);
    // The timer's end is kept in device time, so the clock error is taken off before comparing. A
    // sale ending at 12:00 on the server stands at 19:00 on a device seven hours ahead, and 19 - 7
    // gives 12 again.
    EXPECT_LT(abs(timer->TimerEnd - deviceClockError - end), 1s);
}

TEST_F(Economy, ClosingTheScreenInTheMiddleOfARequestLosesNothing)
{
    OpenShopWith({{"toaster", 2}});
    // The answer takes three seconds, so the screen is closed and opened again while the first
    // sale is still under way.
    GetServer().Inject({.path = "/pawn/multiple", .kind = Fault::Kind::Delay, .delay = 3s});
    Tap("inventoryItem");
    Tap("closePawnShopButton");
    Tap("pawnShopButton");
    // Sells the second toaster, then waits for the selling to end, so both slots must be filled
    // afterwards.
    Sell(1);
    EXPECT_TRUE(Slot(0).IsTimerSet() && Slot(1).IsTimerSet());
    EXPECT_FALSE(CanTap("inventoryItem"));

    WaitForAllSales();
    GetServer().Inject({.path = "/claim", .kind = Fault::Kind::Delay, .delay = 2s});
    Tap("slot0");
    Tap("auctionButton");
    StepFor(2);
    ExpectHudToMatchServer();

    Tap("pawnShopButton");
    Tap("claimAllButton");
    ExpectHudToMatchServer();
    EXPECT_THAT(PlayerOnServer().sales, IsEmpty());
}

TEST_F(Economy, TheHudAsksAgainForMoneyThatCameUnreadable)
{
    StartWith([](Server::Player&) {});
    ExpectLogged("Could not parse profile json");
    ExpectLogged("The player's currencies could not be read");
    // Changes the money on the server only. The cache is dropped next so that the hud has to ask,
    // and with two unreadable answers in the way only a later request can bring the 40.
    EditPlayer([](Server::Player& player) { player.AddMoney(40); });
    GameServices::GetService<CurrencyModel>()->InvalidateCache();
    GetServer().Inject({.path = "/me", .kind = Fault::Kind::Garbage, .count = 2});
    Find<HudController>()->SetupHud();
    ExpectHudToMatchServer();
}

TEST_F(Economy, AHurryWhileASaleIsOnItsWayKeepsEverySaleInItsOwnSlot)
{
    // The server keeps the end of a sale as milliseconds since the epoch. Ten hours is far more
    // than a video takes off, so this sale is still running at the end and its slot can be
    // checked.
    const auto tenHoursOn = std::chrono::duration_cast<std::chrono::milliseconds>((Now() + 10h).time_since_epoch());
    StartWith([&](Server::Player& player) {
        player.AddItems({"toaster", 2});
        player.sales.push_back({.id = "old", .item = "jukebox", .state = "WORN", .endsAt = tenHoursOn.count()});
    });
    Tap("pawnShopButton");
    StepFor(1);
    // Twenty seconds span the whole video, so the timers are hurried while the first toaster's
    // sale has no answer yet.
    GetServer().Inject({.path = "/pawn/multiple", .kind = Fault::Kind::Delay, .delay = 20s});
    Tap("inventoryItem");
    Tap("hurryAdButton");
    StepFor(8);
    Tap("adCloseButton");
    Tap("hurryOkButton");
    StepUntilGone("PopupConfirmationVideoAD");
    Tap("inventoryItem");
    StepFor(25);

    EXPECT_EQ(Slot(0).timerId, "old");
    // A set drops duplicates, so a size of 3 proves that no sale is shown in two slots.
    EXPECT_THAT((std::set{Slot(0).timerId, Slot(1).timerId, Slot(2).timerId}), SizeIs(3));
    EXPECT_THAT(PlayerOnServer().sales, SizeIs(3));
}

TEST_F(Economy, ASaleThatEndsDuringAClaimOfAllStaysToBeClaimed)
{
    OpenShopWith({{"toaster", 2}});
    Sell(1);
    // Puts about six seconds between the ends of the two sales, so that the first can be claimed
    // while the second still runs.
    StepFor(6);
    Sell(1);
    StepUntil([this] { return CanTap("claimAllButton"); }, 600);

    // The delay of 12 seconds is longer than the gap of about six between the sales, so the second
    // one ends while the claim is still unanswered. It must be neither lost nor paid by that
    // claim.
    GetServer().Inject({.path = "/claim-all", .kind = Fault::Kind::Delay, .delay = 12s});
    Tap("claimAllButton");
    Tap("slot0");
    StepFor(15);
    EXPECT_THAT(GetServer().Requests("/actions/claim"), SizeIs(1));
    EXPECT_THAT(PlayerOnServer().sales, SizeIs(1));

    Tap("claimAllButton", 0.5);
    ExpectHudToMatchServer();
    EXPECT_THAT(PlayerOnServer().sales, IsEmpty());
}

TEST_F(Economy, ABusyServerIsWaitedForAndOneThatIsGoneLeadsBackToTheShop)
{
    OpenShopWith({{"toaster", 2}});
    GetServer().Inject({.path = "/pawn/multiple", .count = 2, .status = 503});
    Tap("inventoryItem");
    // The popup has to come and go without a tap: the game tries again by itself until the two
    // refusals are used up.
    StepUntilScene("PopupReconnection");
    StepUntilGone("PopupReconnection");
    // Taps nothing and only waits for the sale that was held up by the refusals.
    Sell(0);

    Tap("inventoryItem");
    StopServer();
    StepUntilScene("PopupUI");
    StartServer();
    StepUntilScene("PawnShopUI");
    StepFor(1);
    // Only the first toaster counts as placed. The one tapped just before the server stopped
    // leaves neither an event nor a sale, and can be tapped again.
    EXPECT_THAT(RecordedAnalytics::Events("pawn_item_placed"), SizeIs(1));
    EXPECT_THAT(PlayerOnServer().sales, SizeIs(1));
    EXPECT_TRUE(CanTap("inventoryItem"));
}

TEST_F(Economy, AWatchedVideoHurriesTheSalesAndOneClosedEarlyDoesNot)
{
    OpenShopWith({{"toaster", 1}});
    Sell(1);
    Tap("hurryAdButton");
    // Closed at once, without the eight seconds given to the video further down, so no reward is
    // due and no request may go out.
    Tap("adCloseButton");
    Tap("hurryOkButton");
    StepUntilGone("PopupFailVideoAD");
    EXPECT_THAT(GetServer().Requests("reduce-timers"), IsEmpty());

    Tap("hurryAdButton");
    StepFor(8);
    Tap("adCloseButton");
    StepUntilScene("PopupConfirmationVideoAD");
    StepFor(1);
    EXPECT_THAT(TextOf("descriptionText"), testing::HasSubstr("5 minutes"));
    Tap("hurryOkButton");
    StepUntilGone("PopupConfirmationVideoAD");
    // The five minutes are enough to end this sale, so its timer is gone and nothing is left to
    // hurry. The check fails if either half is true.
    EXPECT_FALSE(Slot(0).IsTimerSet() || CanTap("hurryAdButton"));

    Tap("slot0");
    ExpectHudToMatchServer();
    EXPECT_THAT(PlayerOnServer().sales, IsEmpty());
}

TEST_F(Economy, TheCloseButtonSoundsAsAWayBack)
{
    OpenShopWith({});
    StepUntilScene("PawnShopUI");
    Tap("closePawnShopButton");
    EXPECT_TRUE(VNApp::Audio()->IsSoundPlaying("sfx_button_back"));
    EXPECT_TRUE(VNApp::Audio()->IsSoundPlaying("sfx_button_select"));
    StepUntilGone("PawnShopUI", 5);
}

TEST_F(Economy, TokensFillAChestThatOpensOnceAfterAFailedCount)
{
    ExpectLogged("chests could not be read");
    StartWith([](Server::Player& player) {
        // One token short of the 25 a chest takes. The sale is given no end time and can be
        // claimed straight away, which brings the missing token.
        player.currencies.pawnTokens = 24;
        player.AddItems({"toaster"});
        player.sales.push_back({.id = "old", .item = "toaster", .state = "NEW"});
    });
    EXPECT_EQ(TextOf("progressionSliderText"), "24/25");
    EXPECT_FALSE(CanTap("openChestButton"));

    Tap("pawnShopButton");
    Tap("slot0");
    Tap("auctionButton");
    ExpectHudToMatchServer();
    EXPECT_EQ(TextOf("pawnGachaCounterText"), "1");

    GetServer().Inject({.path = "/gacha", .status = 503});
    ReloadLobby();
    ReloadLobby();
    Tap("openChestButton");
    StepUntilScene("GachaOpen");
    StepFor(30);
    // The limit of 20 taps keeps a scene that never closes from hanging the test; the check after
    // the loop fails instead.
    for (int taps = 0; taps < 20 && Scenes::IsLoaded("GachaOpen"); ++taps) {
        Tap("revealArea");
        StepFor(2);
    }
    ExpectHudToMatchServer();
    EXPECT_FALSE(Scenes::IsLoaded("GachaOpen") || CanTap("openChestButton"));
    EXPECT_THAT(GetServer().Requests("/actions/open"), SizeIs(1));
}

TEST_F(Economy, AChestWhoseAnswerIsLostSaysWhatBecameOfItAndShowsWhatTheServerHolds)
{
    struct Case {
        Fault::Kind answer;
        int chestsLeft;
        std::string notice;
    };
    // The player starts with 2 chests. After a stall the server has opened one and 1 is left;
    // after garbage nothing was opened and both remain, so the notice has to differ.
    const Case cases[] = {
        {Fault::Kind::Stall, 1,
         "Your chest was opened, but what it held could not be shown. It is yours all the same."},
        {Fault::Kind::Garbage, 2, "Your chest could not be opened. Try again."},
    };
    for (const auto& [answer, chestsLeft, notice] : cases) {
        SCOPED_TRACE(chestsLeft);
        // Starts the game anew for each case, so chests, money and logged lines do not carry over.
        Start();
        StartWith([](Server::Player& player) { player.chests["pawn_chest"] = 2; });
        const int before = PlayerOnServer().currencies.softCurrency;
        GetServer().Inject({.path = "/actions/open", .kind = answer});
        // Spoils a read of the profile as well, so the counter and the money come out right only
        // if the game asks once more.
        GetServer().Inject({.path = "/me", .kind = Fault::Kind::Garbage});
        Tap("openChestButton");
        if (answer == Fault::Kind::Stall) {
            StepFor(5);
            EXPECT_EQ(TextOf("openChestButton"), "Opening…");
            EXPECT_FALSE(CanTap("openChestButton"));
        }
        StepUntil([&] { return CountLogged("Could not open gacha chest") > 0; });
        StepFor(2);

        EXPECT_EQ(TextOf("chestNoticeText"), notice);
        EXPECT_EQ(PlayerOnServer().chests["pawn_chest"], chestsLeft);
        EXPECT_EQ(TextOf("pawnGachaCounterText"), std::to_string(chestsLeft));
        // Compares two truths: the money has grown exactly when a chest was used up, even though
        // its contents were never shown.
        EXPECT_EQ(PlayerOnServer().currencies.softCurrency > before, chestsLeft < 2);
        ExpectHudToMatchServer();

        // The next opening is read, and the notice has gone.
        Tap("openChestButton");
        StepUntilScene("GachaOpen");
        EXPECT_FALSE(FindVisible("chestNoticeText"));
    }
}

TEST_F(Economy, AChestOrAClaimWhoseAnswerSaysNothingIsLeftToBeDone)
{
    ExpectLogged("Could not open gacha chest");
    ExpectLogged(R"(Expected an object with "claimedPawnIds" but got null)");
    StartWith([](Server::Player& player) {
        player.chests["pawn_chest"] = 1;
        player.sales.push_back({.id = "old", .item = "toaster", .state = "NEW"});
    });
    // Each answer stands in for the work, which the server leaves undone.
    GetServer().Inject({.path = "/actions/open", .status = 200, .body = "null"});
    Tap("openChestButton");
    StepUntil([&] { return CountLogged("Could not open gacha chest") > 0; });
    StepFor(2);
    // Checks for loading too, since a scene just on its way in would already be wrong.
    EXPECT_FALSE(Scenes::IsLoadedOrLoading("GachaOpen"));
    EXPECT_TRUE(CanTap("openChestButton"));

    Tap("pawnShopButton");
    StepFor(1);
    GetServer().Inject({.path = "/claim-all", .status = 200, .body = "null"});
    Tap("claimAllButton");
    StepFor(2);
    EXPECT_TRUE(Slot(0).timerId == "old" && CanTap("claimAllButton"));
    ExpectHudToMatchServer();

    Tap("claimAllButton");
    ExpectHudToMatchServer();
    EXPECT_THAT(PlayerOnServer().sales, IsEmpty());
}

TEST_F(Economy, MoneyClaimedWhileAChestIsOnShowOutlastsTheChestsTotal)
{
    StartWith([](Server::Player& player) {
        player.chests["pawn_chest"] = 1;
        player.sales.push_back({.id = "old", .item = "toaster", .state = "NEW"});
    });
    // The claim's first attempt never reaches the server, so the chest opens before the sale pays.
    GetServer().Inject({.path = "/actions/claim", .kind = Fault::Kind::Silence});
    Tap("pawnShopButton");
    Tap("slot0");
    Tap("auctionButton");
    Tap("openChestButton");
    StepUntilScene("GachaOpen");
    // Waits until the retried claim is paid on the server while the chest scene is still open.
    StepUntil([&] { return PlayerOnServer().sales.empty(); });
    ExpectHudToMatchServer();

    for (int taps = 0; taps < 20 && Scenes::IsLoaded("GachaOpen"); ++taps) {
        Tap("revealArea");
        StepFor(2);
    }
    EXPECT_FALSE(Scenes::IsLoaded("GachaOpen"));
    // The chest's answer carries a total from before the sale was paid. Closing the scene must not
    // put that older figure back on the hud.
    ExpectHudToMatchServer();
}

TEST_F(Economy, TheBookShowsWhatWasFoundAndWhereTheRestIs)
{
    StartWith([](Server::Player& player) {
        player.AddItems({"toaster", 1, "NEW"});
        player.AddItems({"armchair", 1, "WORN"});
    });
    Tap("catalogButton");
    Tap("home");
    EXPECT_EQ(TextOf("starsProgressionBarAmount"), "5/24");

    Tap("toaster");
    StepFor(1);
    EXPECT_EQ(TextOf("itemDetailName"), "Toaster");
    Tap("btnOk");
    // The player does not own this one, so the same detail view names the place to find it instead
    // of the item.
    Tap("desk_lamp");
    StepFor(1);
    EXPECT_EQ(TextOf("itemDetailName"), "Find it in Dustfield");
    Tap("btnOk");

    // Drags upwards by 400 to scroll the page, because the next line needs the throne to be on
    // screen.
    Drag({270, 700}, {270, 300});
    EXPECT_FALSE(FindVisible("royal_throne").Get<Button>()->IsInteractable());
    Tap("backButton");
    Tap("toys");
    // Stars are counted for each page of the book, so those earned under home do not show here.
    EXPECT_EQ(TextOf("starsProgressionBarAmount"), "0/24");
}

TEST_F(Economy, TheBackKeyClosesAnItemOfTheBookButNotTheBook)
{
    StartWith([](Server::Player& player) { player.AddItems({"toaster", 1, "NEW"}); });
    Tap("catalogButton");
    Tap("home");

    // One item the player owns and one still to be found, since the back key has to close both
    // kinds of detail.
    for (const char* item : {"toaster", "desk_lamp"}) {
        SCOPED_TRACE(item);
        Tap(item);
        StepUntilScene("CatalogItemUI", 5);
        PressKey(Input::BackKey);
        StepUntilGone("CatalogItemUI", 5);
    }
    // Nothing is left to close, so the key leaves the page of the book as it is.
    PressKey(Input::BackKey);
    StepFor(0.5);
    EXPECT_TRUE(CanTap("toaster"));
    EXPECT_TRUE(Scenes::IsLoadedOrLoading("CatalogUI"));
}

} // namespace
} // namespace Zarvex
