/*
 * Drives the lobby's trophy bar and the city cards through the harness, as a player would. Most
 * tests change the player with ReturnWith, which also reloads the lobby, and then read texts, the
 * carousel's page or the bar's value. Pending trophies and ranks are set on ProgressionModel
 * before ReturnWith, so that the reloaded lobby plays them. Time moves in explicit steps, which
 * must be long enough for the animations and for building one card a frame.
 */
#include "engine/testing/gtest/EngineTest.h"
#include "engine/world/ScreenRect.h"
#include "framework/signals/WaitForSignal.h"
#include "game/shell/cities/CitySelectionUI.h"
#include "game/shell/cities/LobbyProgressionUI.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

class Cities : public HarnessTest<GameHarness> {
protected:
    void SetUp() override
    {
        HarnessTest::SetUp();
        StepToLobby();
    }

    void ReturnWith(int rank, int trophies, int money)
    {
        EditPlayer([=](Server::Player& player) {
            player.currencies.rank = rank;
            player.currencies.trophies = trophies;
            player.currencies.softCurrency = money;
        });
        ReloadLobby();
    }

    void OpenSelection()
    {
        Tap("playButton");
        StepFor(0.5);
    }

    /// Empty when the card does not show it.
    static std::string OnCard(std::size_t card, std::string_view name)
    {
        // The call to at() throws for a card that is not built yet, so the selection must have
        // been open long enough.
        const SceneObject label = FindAll<CityPanelUI>().at(card)->Object().FindChild(name);
        return label.IsActive() ? label.GetInChildren<Label>()->Text() : "";
    }

    int Page() { return FindVisible("snap").Property("page").toInt(); }
    float Bar() { return FindVisible("trophiesSlider").Get<Slider>()->Value(); }
    static auto Progression() { return GameServices::GetService<ProgressionModel>(); }
};

TEST_F(Cities, CardsShowTermsLocksAndProgress)
{
    ReturnWith(1, 50, 500);
    Tap("trophyRoad");
    // The second city starts at 40 trophies and the third at 130, so 50 trophies leave 80 to go
    // and put 10 of 90 on the second card.
    EXPECT_EQ(TextOf("gainTxt"), "Trophies to go: 80");
    EXPECT_EQ(TextOf("unlockCityTxt"), "Next stop: Pine Ridge");

    OpenSelection();
    EXPECT_EQ(Page(), 1);
    EXPECT_FALSE(CanTap("cityPlayButton"));
    const struct {
        std::size_t card;
        std::string_view label, text;
    } shown[] = {
        {0, "currentTrophiesText", "40/40"},
        {0, "notEnoughMoneyWarning", ""},
        {1, "currentTrophiesText", "10/90"},
        {1, "notEnoughMoneyWarning", "Not enough money to bid here"},
        {1, "minimumMoneyText", "$800"},
        {1, "trophyWinText", "+22"},
        {1, "trophyLossText", "-6"},
        {1, "trophiesToUnlockText", ""},
        {2, "trophiesToUnlockText", "130"},
        {2, "cityPlayButton", ""},
        {4, "comingSoon", ""},
        {5, "comingSoon", "Coming soon"},
    };
    for (const auto& [card, label, text] : shown)
        EXPECT_EQ(OnCard(card, label), text) << label << " of card " << card;

    // Dragging to the right brings back the first card, whose minimum the $500 covers.
    Drag({150, 400}, {400, 400});
    StepFor(0.5);
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(CanTap("cityPlayButton"));
}

TEST_F(Cities, CardsTakeTapsOnceShownAndAnUnloadWhileTheyAreBuiltEndsTheBuilding)
{
    OpenSelection();
    // Kept as a point, because the later tap comes before the button is shown again.
    const QPointF play = ScreenRect(FindVisible("cityPlayButton")).center();
    Tap("auctionButton");
    StepUntilGone("ProgressionUI", 5);

    // The cards are built one a frame and shown together.
    Tap("playButton");
    StepUntilScene("ProgressionUI", 1);
    // Fewer than the six cards exist, so the tap lands while the building still runs.
    ASSERT_LT(FindAll<CityPanelUI>().size(), 6u);
    Tap(play);
    StepFor(0.5);
    EXPECT_FALSE(Scenes::IsLoadedOrLoading("GameScene"));
    EXPECT_FALSE(FindVisible("loadingGamePanel"));
    Tap("auctionButton");
    StepUntilGone("ProgressionUI", 5);

    Tap("playButton");
    StepUntilScene("ProgressionUI", 1);
    ASSERT_LT(FindAll<CityPanelUI>().size(), 6u);
    // The scene goes while Init is waiting between two cards, and no card may remain or appear
    // afterwards.
    Scenes::Remove("ProgressionUI");
    StepFor(0.5);
    EXPECT_THAT(FindAll<CityPanelUI>(), testing::IsEmpty());
}

TEST_F(Cities, ARankUpFillsTheBarAndRevealsTheCityOnce)
{
    Progression()->SetTrophiesEarned(19);
    Progression()->SetNewRank(1);
    ReturnWith(1, 49, 2000);
    EXPECT_EQ(TextOf("cityNameTxt"), "Dustfield");
    // Of the 19 new trophies 9 count for Harbor Point, so Dustfield's bar starts at 49 - 19 = 30
    // of 40.
    EXPECT_FLOAT_EQ(Bar(), 30.0f / 40);

    // Listens before the scene loads, so that the signal at the end of the reveal cannot be
    // missed.
    const WaitForSignal<UnlockMilestoneAnimationFinished> reveal(GameServices::GetService<SignalDispatcher>());
    StepUntilScene("ProgressionUI", 5);
    EXPECT_EQ(TextOf("cityNameTxt"), "Harbor Point");
    EXPECT_FLOAT_EQ(Bar(), 9.0f / 90);
    EXPECT_EQ(TextOf("trophiesTxt"), "49");
    StepFor(0.5);
    // The money suffices here, so it is the reveal that still keeps the button from taps.
    EXPECT_FALSE(CanTap("cityPlayButton"));
    StepUntil([&] { return !reveal.KeepWaiting(); }, 5);
    EXPECT_TRUE(CanTap("cityPlayButton"));
    EXPECT_FALSE(Progression()->HasNewRank());
    EXPECT_FALSE(Progression()->HasNewTrophies());
}

TEST_F(Cities, ARankOutsideTheListShowsTheNearestCity)
{
    Progression()->SetNewRank(9);
    ReturnWith(9, 620, 10000);
    StepFor(3);
    // Rank 9 is held to the last of the five cities, which has no next one: the bar is full, and
    // its card shows a bare count without a span.
    EXPECT_EQ(TextOf("cityNameTxt"), "Goldcrest");
    EXPECT_FLOAT_EQ(Bar(), 1);
    Tap("trophyRoad");
    EXPECT_FALSE(FindVisible("cityHint"));
    OpenSelection();
    EXPECT_EQ(OnCard(4, "currentTrophiesText"), "120");

    ReturnWith(-3, 0, 0);
    EXPECT_EQ(TextOf("cityNameTxt"), "Dustfield");
}

TEST_F(Cities, AVideoGivesABrokePlayerTheMoneyToPlay)
{
    ReturnWith(0, 0, 20);
    StepFor(5);
    OpenSelection();
    EXPECT_FALSE(CanTap("cityPlayButton"));

    // A video that is cut short pays nothing and is offered again.
    Tap("adRewardedButton");
    Tap("adCloseButton");
    StepFor(2);
    EXPECT_EQ(TextOf("currencyTxt"), "$20");

    Tap("adRewardedButton");
    StepFor(8);
    Tap("adCloseButton");
    StepFor(2);
    EXPECT_EQ(TextOf("currencyTxt"), "$320");
    EXPECT_TRUE(CanTap("cityPlayButton"));
}

TEST(TrophyBar, OrdinalsFollowEnglish)
{
    // Sets the teens 11th, 13th and 112th against 21st and 101st. Since stoi stops at the first
    // letter, each string supplies both the number and the expected text.
    for (const std::string ordinal : {"0", "1st", "2nd", "3rd", "4th", "11th", "13th", "21st", "101st", "112th"})
        EXPECT_EQ(LobbyProgressionUI::AddOrdinalString(std::stoi(ordinal)), ordinal);
}

} // namespace
} // namespace Zarvex
