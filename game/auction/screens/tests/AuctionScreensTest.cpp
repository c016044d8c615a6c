#include "engine/testing/Inspection.h"
#include "engine/world/ScreenRect.h"
#include "game/auction/room/AuctionSignals.h"
#include "game/auction/room/tests/ScriptedAuctionTest.h"
#include "game/auction/screens/sold/LotFinishedUI.h"
#include "modules/VNApp.h"
#include "modules/audio/IAudioManager.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QJSValue>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace Zarvex {
namespace {

using testing::ElementsAre;

struct AuctionScreens : ScriptedAuctionTest {
    void EnterBidding()
    {
        script.state.currentLot = 1;
        Lot(1).status = "PLAY";
        Rejoin();
        Scenes::Load("GameScene");
        StepUntilScene("AuctioneerUI");
        StepFor(2.1);
        script.commands.clear();
    }

    void Bid(const std::string& bidder, int value, int next)
    {
        Lot(1).bidOwner = bidder;
        Lot(1).bidValue = script.state.players[bidder].lastBid = value;
        Lot(1).nextBidValue = next;
        Publish();
    }

    void PressBidButton() { Tap(FindVisible("bidButton").Position().toPointF()); }

    /// The rival's name label on the bid rows, once it shows that name.
    SceneObject RivalsName(const std::string& name)
    {
        script.state.players["rival"].name = name;
        // The panels read a player again when the lead changes hands.
        Bid(ScriptedRoom::Self, 350, 400);
        Bid("rival", 400, 450);
        StepFor(1);
        for (const SceneObject& object : Inspection::VisibleObjects()) {
            if (object.Name() == "playerNameText" && Inspection::TextOf(object) == name)
                return object;
        }
        ADD_FAILURE() << "No bid row shows " << name;
        return {};
    }

    static std::vector<std::string> Texts(std::string_view name)
    {
        std::vector<std::string> texts;
        for (const SceneObject& object : Inspection::VisibleObjects()) {
            if (object.Name() == name)
                texts.push_back(*Inspection::TextOf(object));
        }
        return texts;
    }
};

TEST_F(AuctionScreens, TheButtonBidsOnlyForAPlayerWhoTrailsAndHasTheMoney)
{
    struct Refusals : Owner {
        void Count() { ++count; }
        int count = 0;
    } withoutMoney;
    GameServices::GetService<SignalDispatcher>()->AddListener<OnBidButtonClickedWithoutMoney>(&withoutMoney,
                                                                                              &Refusals::Count);
    EnterBidding();

    const std::tuple<const char*, int, std::size_t, int> cases[] = {
        {"rival", 800, 1, 0}, {ScriptedRoom::Self, 900, 1, 0}, {"rival", 801, 1, 1}};
    for (const auto& [leader, next, bids, refusals] : cases) {
        Bid(leader, next - 50, next);
        PressBidButton();
        EXPECT_EQ(std::pair(script.commands.size(), withoutMoney.count), std::pair(bids, refusals)) << next;
    }
}

TEST_F(AuctionScreens, TheScreensFollowALotFromItsFirstCallToItsSale)
{
    EnterBidding();
    EXPECT_EQ(TextOf("currentLotText"), "UNIT 2/2");
    EXPECT_EQ(TextOf("valueTxt"), "Do I hear $100?");

    script.state.players["rival"].name = "<b>Rita</b>";
    Bid("rival", 400, 450);
    EXPECT_EQ(TextOf("bidValueTxt"), "400");
    EXPECT_EQ(TextOf("valueTxt"), "Do I hear $450?");
    EXPECT_THAT(Texts("lastBidValue"), ElementsAre("Nope", "$400"));

    Lot(1).dole = 2;
    Publish();
    EXPECT_EQ(TextOf("countdownTxt"), "2");

    Lot(1).status = "FINISHED";
    Publish();
    EXPECT_EQ(TextOf("valueTxt"), "Sold to <b>Rita</b>!");
    EXPECT_FALSE(CanTap("bidButton"));
    StepUntilScene("LotFinishedUI");
    StepFor(2);
    EXPECT_EQ(std::pair(TextOf("lastBid"), TextOf("profit")), std::pair(std::string("400"), std::string("-100")));
}

TEST_F(AuctionScreens, TheSoldPanelThrowsMoneyAndRingsTheTillOnlyForAProfit)
{
    const PlayerData buyer{.PlayerName = "Rita", .PlayerId = "rival", .PlayerCharacter = "char2"};
    struct Case {
        int profit;
        bool banknotes;
        bool cash;
        bool outbid;
    };
    for (const auto& [profit, banknotes, cash, outbid] :
         {Case{113, true, true, false}, {-113, false, false, true}, {0, false, false, false}}) {
        Scenes::Add("LotFinishedUI");
        StepUntilScene("LotFinishedUI");
        Find<LotFinishedUI>()->Init(buyer, profit, 400);
        StepFor(1.05);
        EXPECT_EQ(TextOf("profit"), std::to_string(profit));
        EXPECT_EQ(bool(FindVisible("moneyBurst")), banknotes) << profit;
        EXPECT_EQ(VNApp::Audio()->IsSoundPlaying("sfx_cash"), cash) << profit;
        EXPECT_EQ(VNApp::Audio()->IsSoundPlaying("sfx_outbid"), outbid) << profit;
        Scenes::Remove("LotFinishedUI");
        StepUntilGone("LotFinishedUI");
    }
}

/// The texts that a label draws, which are those of its lines of type.
std::vector<const QQuickItem*> DrawnTexts(const SceneObject& label)
{
    std::vector<const QQuickItem*> texts;
    for (const QQuickItem* child : label.Item()->childItems()) {
        if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty())
            texts.push_back(child);
    }
    return texts;
}

TEST_F(AuctionScreens, ABiddersNameOfWideLettersIsCutShortInReadableType)
{
    EnterBidding();
    const SceneObject name = RivalsName("WWWWWWWWWW");
    ASSERT_TRUE(name);
    const std::vector<const QQuickItem*> drawn = DrawnTexts(name);
    ASSERT_FALSE(drawn.empty());
    const int size = name.Item()->property("size").toInt();
    for (const QQuickItem* text : drawn) {
        EXPECT_GE(QQmlProperty::read(text, "fontInfo").value<QJSValue>().property("pixelSize").toInt(), size * 0.8);
        EXPECT_TRUE(text->property("truncated").toBool()) << "Ten wide letters fit a bid row only in small type";
    }
}

/// What a line of type shows of its text, once cut short to its width at the size that it was given.
QString ShownText(const QQuickItem& text)
{
    QFont font = text.property("font").value<QFont>();
    font.setPixelSize(QQmlProperty::read(&text, "fontInfo").value<QJSValue>().property("pixelSize").toInt());
    return QFontMetricsF(font).elidedText(text.property("text").toString(), Qt::ElideRight, text.width());
}

/// The letters of a label's text that no font on this system can draw: the missing glyph of a face, or a box of the
/// toolkit's stand-in face, which it takes for a script that no face can shape and which has no tables of its own.
int MissingLetters(const QQuickItem& text)
{
    QTextLayout layout(text.property("text").toString(), text.property("font").value<QFont>());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const bool isBox = run.rawFont().fontTable("cmap").isEmpty();
        missing += isBox ? int(run.glyphIndexes().size()) : int(std::ranges::count(run.glyphIndexes(), 0u));
    }
    return missing;
}

/// The emoji of a label's text, each a letter as the reader sees it, that are drawn as more than one picture: a joined
/// sequence, a flag or a keycap that came apart.
int EmojiApart(const QQuickItem& text)
{
    const QString letters = text.property("text").toString();
    QTextLayout layout(letters, text.property("font").value<QFont>());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int apart = 0;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, letters);
    for (qsizetype start = 0, end = clusters.toNextBoundary(); end > start;
         start = end, end = clusters.toNextBoundary()) {
        if (letters.sliced(start, end - start).toUcs4().front() < 0x1f000 || end - start < 3)
            continue;
        qsizetype glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns(int(start), int(end - start)))
            glyphs += run.glyphIndexes().size();
        apart += glyphs != 1;
    }
    return apart;
}

/// The emoji of a label's text that are drawn in a face without colour.
int OutlineEmoji(const QQuickItem& text)
{
    QTextLayout layout(text.property("text").toString(), text.property("font").value<QFont>());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int outlined = 0;
    const QString letters = layout.text();
    for (int at = 0; at + 1 < letters.size(); ++at) {
        const char32_t letter = QChar::surrogateToUcs4(letters[at], letters[at + 1]);
        if (letters[at].isHighSurrogate() && letter >= 0x1f000 && letter < 0x1fb00) {
            for (const QGlyphRun& run : layout.glyphRuns(at, 2))
                outlined += !run.rawFont().familyName().contains("Color Emoji");
        }
    }
    return outlined;
}

TEST_F(AuctionScreens, ABiddersNameInAnyScriptDrawsEveryLetterInsideItsBox)
{
    EnterBidding();
    // The rival's card as it is with a plain name, which nothing of a name may change outside the name's box.
    const SceneObject plain = RivalsName("Al");
    ASSERT_TRUE(plain);
    const QRect box = ScreenRect(plain).toAlignedRect();
    const QRect card = ScreenRect(SceneObject(plain.Item()->parentItem())).toAlignedRect();
    const QImage before = Screenshot();

    const char* const names[] = {
        "Z\u0336\u0321\u0322\u0327\u0330\u0344\u035c\u035d\u0489", // marks above, below and through
        "\ufdfd",                                                  // one wide ligature
        "\u0e01\u0e34\u0e49\u0e48\u0e4a\u0e4b\u0e47\u0e34\u0e4c",  // Thai marks stacked on one letter
        "\u0e2a\u0e21\u0e0a\u0e32\u0e22\u0e4c \u0e19\u0e49\u0e33", // a Thai name
        "\u5c71\u7530 \ud55c\uad6d",
        "\U0002070e\U00020731\U00020779\U00020c53\U00020c78",           // beyond the first plane
        "\ufdfdabc",                                                    // a first letter wider than the row
        "\ufdfd \u202btest\u202b \U0002070e\U00020731",                 // and more after it, some right to left
        "ab\U0001f600\U0001f44d\U0001f3fd",                             // emoji among letters
        "\U0001f3f3\ufe0f\u200d\U0001f308\U0001f3f4\u200d\u2620\ufe0f", // joined flags, with their selectors
        "\U0001f468\u200d\U0001f469\u200d\U0001f467\u200d\U0001f466\U0001f1e7\U0001f1f7",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const SceneObject label = RivalsName(name);
        ASSERT_TRUE(label);
        const std::vector<const QQuickItem*> drawn = DrawnTexts(label);
        ASSERT_FALSE(drawn.empty());
        for (const QQuickItem* text : drawn) {
            EXPECT_EQ(MissingLetters(*text), 0);
            EXPECT_NE(ShownText(*text).remove(u'\u2026').trimmed(), "") << "Only the ellipsis shows";
            EXPECT_EQ(OutlineEmoji(*text), 0);
            EXPECT_EQ(EmojiApart(*text), 0);
        }

        const QImage after = Screenshot();
        int spilt = 0;
        for (int y = card.top(); y <= card.bottom(); ++y) {
            for (int x = card.left(); x <= card.right(); ++x)
                spilt += !box.contains(x, y) && before.pixel(x, y) != after.pixel(x, y);
        }
        EXPECT_EQ(spilt, 0) << "pixels of the card outside the name's box";
    }
}

TEST_F(AuctionScreens, EqualProfitsShareAPositionInTheResults)
{
    script.state.players["third"] = {.name = "Tom", .character = "nobody", .trophiesEarned = -3};
    script.state.players["rival"].trophiesEarned = 12;
    EnterBidding();
    Bid("rival", 100, 150);
    Lot(1).status = "FINISHED";
    script.state.status = "REWARDS_SENT";
    Publish();

    StepUntilScene("ResultsScene");
    StepFor(2);
    EXPECT_THAT(Texts("playerPosition"), ElementsAre("#1", "#2", "#2"));
    EXPECT_THAT(Texts("playerProfit"), ElementsAre("$ 200", "$ 0", "$ 0"));
    EXPECT_THAT(Texts("playerTrophyCurrency"), ElementsAre("+12", "0", "-3"));
    EXPECT_EQ(TextOf("roomIdText"), "RoomId: scripted");
    EXPECT_GT(CountLogged("Invalid Character Id! nobody"), 0);
}

} // namespace
} // namespace Zarvex
