/*
 * Plays through the lobby as a player would: named buttons are tapped, the game is stepped until a
 * scene comes or goes, and the result is read from the screen, the test server's player or the
 * recorded analytics. The fixture has the game in the lobby before a test body starts, and Open
 * and Close wait for the scene change they cause. State is prepared on the server and reaches the
 * client when the lobby is loaded anew or the game restarts. A derived fixture repeats the walk on
 * a screen with covered edges.
 */
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/net/Http.h"
#include "engine/testing/Inspection.h"
#include "engine/testing/gtest/EngineTest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Picture.h"
#include "engine/world/ScreenRect.h"
#include "game/auction/protocol/PlayerName.h"
#include "game/core/art/Content.h"
#include "game/core/player/CharacterModel.h"
#include "game/shell/notifications/LocalNotificationController.h"
#include "game/shell/settings/AudioSettingsService.h"
#include "platform/webview/RecordingWebView.h"
#include "tests/harness/game/GameHarness.h"

#include <QJSValue>
#include <QQmlProperty>
#include <QQuickItem>

namespace Zarvex {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class LobbyPlaythrough : public HarnessTest<GameHarness> {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because stepping to the lobby drives the game through the
        // harness it prepares.
        HarnessTest::SetUp();
        StepToLobby();
    }

    // Returns as soon as the scene is loaded, within a limit of 5. Callers that check positions or
    // what can be tapped step on for another 0.5 first.
    void Open(std::string_view button, std::string_view scene)
    {
        Tap(button);
        StepUntilScene(scene, 5);
    }

    // Waits until the scene is gone, so a check of the loaded scenes or another Open can follow
    // directly.
    void Close(std::string_view button, std::string_view scene)
    {
        Tap(button);
        StepUntilGone(scene, 5);
    }

    // Enters a name through the editor and confirms it, without waiting for the outcome: after an
    // accepted name the caller waits for the editor to go, after a refused one it reads the alert
    // in the editor, which is still open.
    void TypeName(std::string_view name)
    {
        Open("editPlayerName", "EditPlayerNameUI");
        // The scene counts as loaded before its button is sure to take a tap, so the typing waits
        // for the button.
        StepUntil([&] { return CanTap("confirmButton"); }, 5);
        // Backspace is pressed until the field reads empty, whatever the length of the name in it.
        // An empty field skips the loop, and the new name is not appended to an old one.
        while (!TextOf("editPlayerNameField").empty())
            PressKey(Qt::Key_Backspace);
        Type(name);
        Tap("confirmButton");
    }
};

TEST_F(LobbyPlaythrough, EveryScreenOpensAndLeadsBackToTheHub)
{
    // The rank is changed on the server's player, so the lobby is loaded again to take it up
    // before the buttons are tried.
    EditPlayer([](Server::Player& player) { player.currencies.rank = 1; });
    ReloadLobby();

    // One row per way out of the lobby and back: the button in the lobby, the scene it loads and
    // the button in that scene that leads back. The first four return by auctionButton, the others
    // by closeButton.
    const struct {
        std::string_view opener, scene, closer;
    } screens[] = {
        {"playButton", "ProgressionUI", "auctionButton"},
        {"chooseCharacterButton", "CharScreenUI", "auctionButton"},
        {"pawnShopButton", "PawnShopUI", "auctionButton"},
        {"catalogButton", "CatalogUI", "auctionButton"},
        {"editPlayerName", "EditPlayerNameUI", "closeButton"},
        {"settingsButton", "SettingsUI", "closeButton"},
        {"helpButton", "PopupOnboarding", "closeButton"},
        {"newsButton", "NewsPopup", "closeButton"},
        {"surveyButton", "SurveyScene", "closeButton"},
    };
    for (const auto& [opener, scene, closer] : screens) {
        SCOPED_TRACE(scene);
        // Taps that come before the screen covers its button must not open it again.
        StepUntil([&] { return CanTap(opener); }, 5);
        // The point is taken while the button is still visible. The three presses go to that
        // point, not to the name, so they land there even when the scene has begun to cover the
        // button.
        const QPointF button = ScreenRect(FindVisible(opener)).center();
        for (int taps = 0; taps < 3; ++taps) {
            Press(button);
            Release();
        }
        StepUntilScene(scene, 5);
        StepFor(0.5);
        // A play button that takes no tap shows that the opened scene covers the lobby.
        EXPECT_FALSE(CanTap("playButton"));
        Close(closer, scene);
        // The match is exact, so a second copy of the scene, loaded by one of the extra taps,
        // would fail here after the first was closed.
        EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("LobbyUI"));
    }

    // The shop button differs from the table above: it shows a notice within the lobby, so the
    // play button stays within reach and there is nothing to close.
    Tap("shopButton");
    StepFor(0.5);
    EXPECT_TRUE(FindVisible("shopNotice"));
    EXPECT_EQ(RecordedAnalytics::Events("screen_store").size(), 1u);
    EXPECT_TRUE(CanTap("playButton"));
}

/// A phone whose notch and home bar cover the edges of the screen.
class NotchedLobby : public LobbyPlaythrough {
protected:
    // Heights covered at the upper and lower edge. On a screen 800 high, an object must lie
    // between 48 and 800 - 30 = 770.
    static constexpr double Top = 48;
    static constexpr double Bottom = 30;

    // The insets are set in the constructor because GoogleTest runs it before SetUp, which already
    // takes the game to the lobby. The second entry is the top and the fourth the bottom.
    NotchedLobby() { options.settings["device"]["safeAreaInsets"] = {0, Top, 0, Bottom}; }

    // Holds the whole rectangle of the object to the free area, not just the point where a tap
    // lands.
    void ExpectClearOfTheNotches(std::string_view name)
    {
        const QRectF rect = ScreenRect(FindVisible(name));
        EXPECT_GE(rect.top(), Top) << name;
        EXPECT_LE(rect.bottom(), Screen::Height() - Bottom) << name;
    }
};

TEST_F(NotchedLobby, EverythingToTapLiesClearOfTheNotches)
{
    for (const std::string_view name :
         {"editPlayerName", "settingsButton", "shopButton", "catalogButton", "playButton"})
        ExpectClearOfTheNotches(name);

    // The first row stands for the lobby itself: its opener is an empty string, so *opener is the
    // terminating zero and both Open and Close are skipped.
    for (const auto& [opener, scene] : {std::pair{"", ""},
                                        {"playButton", "ProgressionUI"},
                                        {"pawnShopButton", "PawnShopUI"},
                                        {"catalogButton", "CatalogUI"},
                                        {"chooseCharacterButton", "CharScreenUI"}}) {
        SCOPED_TRACE(opener);
        if (*opener) {
            Open(opener, scene);
            StepFor(0.5);
        }
        for (const SceneObject& object : Inspection::VisibleObjects()) {
            // Objects without a tap point or without a Button are passed over. For the rest the
            // tap point alone counts, so a background may reach under the notch while its button
            // stays usable.
            if (const auto point = Inspection::TapPoint(object); point && object.Get<Button>()) {
                EXPECT_GE(point->y(), Top) << object.Name();
                EXPECT_LE(point->y(), Screen::Height() - Bottom) << object.Name();
            }
        }
        if (*opener)
            Close("auctionButton", scene);
    }
}

TEST_F(NotchedLobby, TheMatchmakingTitlesAndTheCloseButtonOfAnAdLieClearOfTheNotches)
{
    // With no money the play screen offers the rewarded ad, whose close button is the first thing
    // to measure. The later edit to 1500 makes the city's play button usable and so leads to
    // matchmaking.
    EditPlayer([](Server::Player& player) { player.currencies.softCurrency = 0; });
    ReloadLobby();
    Tap("playButton");
    Tap("adRewardedButton");
    StepFor(1);
    ExpectClearOfTheNotches("adCloseButton");
    Tap("adCloseButton");

    EditPlayer([](Server::Player& player) { player.currencies.softCurrency = 1500; });
    ReloadLobby();
    Tap("playButton");
    Tap("cityPlayButton");
    StepUntilScene("MatchmakingUI");
    StepFor(1.5);
    // The count guards the loop: if no text were visible, no expectation inside would run and the
    // test would pass without having measured anything.
    int texts = 0;
    for (const SceneObject& object : Inspection::VisibleObjects()) {
        if (const auto text = Inspection::TextOf(object); text && !text->empty()) {
            ++texts;
            const QRectF rect = ScreenRect(object);
            EXPECT_GE(rect.top(), Top) << *text;
            EXPECT_LE(rect.bottom(), Screen::Height() - Bottom) << *text;
        }
    }
    EXPECT_GE(texts, 3);
}

TEST_F(LobbyPlaythrough, TheBackKeyClosesAWebPageAsItsCloseButtonDoes)
{
    EditPlayer([](Server::Player& player) { player.currencies.rank = 1; });
    ReloadLobby();

    for (const auto& [opener, scene] : {std::pair{"newsButton", "NewsPopup"}, {"surveyButton", "SurveyScene"}}) {
        SCOPED_TRACE(scene);
        Open(opener, scene);
        StepFor(0.5);
        // The key is pressed instead of the page's close button, and the outcome must be the same:
        // the scene goes and the lobby alone is left, ready for taps.
        PressKey(Input::BackKey);
        StepUntilGone(scene, 5);
        EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("LobbyUI"));
        EXPECT_TRUE(CanTap("playButton"));
    }

    // A page closed by its button takes its handler along, so a later press has nothing of it left to call.
    Open("newsButton", "NewsPopup");
    Close("closeButton", "NewsPopup");
    PressKey(Input::BackKey);
    StepFor(0.5);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("LobbyUI"));
    // After a press that had nothing to close, a newly opened page must still answer the key.
    Open("newsButton", "NewsPopup");
    PressKey(Input::BackKey);
    StepUntilGone("NewsPopup", 5);
}

TEST_F(LobbyPlaythrough, NameCharacterLanguageAndSwitchesSurviveARestart)
{
    // The service is looked up on each call, so the read after the restart asks the service of the
    // new run and not one kept from the old.
    const auto notificationsAreOn = [] {
        return GameServices::GetService<LocalNotificationController>()->IsLocalNotificationAllowed();
    };
    const bool notificationsWereOn = notificationsAreOn();
    // Picks a character that is not the selected one, so the selection is a real change: with
    // char3 selected it takes char2, otherwise char3.
    const std::string character =
        GameServices::GetService<CharacterModel>()->GetSelectedCharacter() == "char3" ? "char2" : "char3";

    TypeName("Conceição Silva");
    StepUntilGone("EditPlayerNameUI", 5);
    Open("chooseCharacterButton", "CharScreenUI");
    Tap(character + "SelectButton");
    EXPECT_TRUE(FindVisible(character + "SelectedLabel"));
    // The chosen character shows a label in place of a usable select button.
    EXPECT_FALSE(CanTap(character + "SelectButton"));
    Close("auctionButton", "CharScreenUI");

    Open("settingsButton", "SettingsUI");
    Tap("musicToggleButton");
    Tap("notificationsToggleButton");
    // Both directions wrap round: previous leads from English to Português, next back to English,
    // and next again to Português. The walk ends on the language the game did not start with, so
    // the restart has something to keep.
    for (const auto& [button, language] : {std::pair("previousLanguageButton", "Português"),
                                           {"nextLanguageButton", "English"},
                                           {"nextLanguageButton", "Português"}}) {
        Tap(button);
        EXPECT_EQ(TextOf("languageSelectedLabel"), language);
    }
    // The translated city name is expected at once, before the restart.
    EXPECT_EQ(TextOf("cityNameTxt"), "Campo Seco");

    RestartToLobby();
    // Ten letters of the typed name are left: the nine of the first word and the blank after it.
    EXPECT_EQ(TextOf("playerName"), "Conceição ");
    EXPECT_EQ(FindVisible("characterImage").Get<Picture>()->GetImage(), CharacterPicture(character));
    EXPECT_EQ(TextOf("playButton"), "JOGAR");
    // Compared with the state read at the beginning, as the button was tapped once and only the
    // change matters.
    EXPECT_NE(notificationsAreOn(), notificationsWereOn);
    Open("settingsButton", "SettingsUI");
    Step();
    // The toggle and the service are opposites: the toggle is on while the audio state is false,
    // so an "on" toggle means that the sound is off.
    EXPECT_TRUE(FindVisible("musicToggleButton").Get<Toggle>()->IsOn());
    EXPECT_FALSE(GameServices::GetService<IAudioSettingsService>()->GetAudioState());
}

TEST_F(LobbyPlaythrough, TenLettersOfAnyScriptFitTheHudAndOnlyTheWidestAreCutInReadableType)
{
    // Cyrillic letters are wider than Greek or Hebrew ones in every face that draws them.
    const std::pair<const char*, bool> names[] = {
        {"WWWWWWWWWW", true},
        {"\u0414\u043c\u0438\u0442\u0440\u0438\u0439 \u0429\u0451", false},
        {"\u0416\u0436\u0428\u0449\u042e\u044e\u0424\u0444\u041c\u043c", true}, // the widest Cyrillic letters
        {"\u0394\u03b7\u03bc\u03ae\u03c4\u03c1\u03b7\u03c2 \u0391", false},
        {"\u05d0\u05d1\u05e8\u05d4\u05dd \u05db\u05d4\u05df", false},
        {"Alexandros", false},
    };
    // The flag of each row says whether the drawn name is expected to be cut. TextOf returns the
    // full typed name either way; the cut shows only in the drawn text items.
    for (const auto& [typed, isCut] : names) {
        SCOPED_TRACE(typed);
        TypeName(typed);
        StepUntilGone("EditPlayerNameUI", 5);
        Step();
        const SceneObject name = FindVisible("playerName");
        ASSERT_TRUE(name);
        EXPECT_EQ(TextOf("playerName"), typed);
        int drawn = 0;
        // The name's child items are searched for Qt Quick texts with content; other items and
        // empty texts say nothing about the type size.
        for (const QQuickItem* text : name.Item()->childItems()) {
            if (!text->inherits("QQuickText") || text->property("text").toString().isEmpty())
                continue;
            ++drawn;
            // fontInfo gives the size the text is really drawn with after any shrinking. A name
            // that fits may shrink to 14 pixels, but one that is cut must keep at least 16.
            EXPECT_GE(QQmlProperty::read(text, "fontInfo").value<QJSValue>().property("pixelSize").toInt(),
                      isCut ? 16 : 14);
            EXPECT_EQ(text->property("truncated").toBool(), isCut);
        }
        // Without this, a name with no text item would skip every check in the loop and pass.
        EXPECT_GT(drawn, 0) << "The name draws no text";
    }
}

TEST_F(LobbyPlaythrough, AnEmptyOrUnsavedNameKeepsTheEditorOpen)
{
    const std::string original = PlayerOnServer().profile.alias;
    // One letter, as the field counts them, of more bytes than a name may hold.
    const auto tower = [] {
        std::string tower = "Z";
        // The mark takes two bytes in UTF-8, so the size runs 1, 3, 5 and stops at the first value
        // above the limit. With a limit of 40 it would be 20 marks and 41 bytes.
        while (tower.size() <= Zarvex::Protocol::LongestNameBytes)
            tower += "\u0336";
        return tower;
    };
    // Blanks, a no-break space, a zero-width space, a Hangul filler and marks with no letter would all show as no name
    // at all, and letters that no face draws or shapes, of the third plane, for private use or Thaana, as boxes, and a
    // keycap as a digit beside an empty key.
    const std::pair<std::string, const char*> refused[] = {
        {"", "Please enter a name."},
        {"   ", "Please enter a name."},
        {"\u00a0\u00a0", "Please enter a name."},
        {"\u200b", "Please enter a name."},
        {"\u3164 ", "Please enter a name."},
        {"\u034f", "Please enter a name."},
        {"\ufe0f\ufe0f", "Please enter a name."},
        {"\u0300\u0301\u0302", "Please enter a name."},
        {"\U00030000\U00030001", "Some of these letters cannot be shown."},
        {"Al\ue000", "Some of these letters cannot be shown."},
        {"\u078b\u07a8\u0788\u07ac\u0780\u07a8", "Some of these letters cannot be shown."},
        {"1\ufe0f\u20e3", "Some of these letters cannot be shown."},
        {tower(), "This name is too long."},
    };
    for (const auto& [name, alert] : refused) {
        TypeName(name);
        EXPECT_EQ(TextOf("alertText"), alert) << '"' << name << '"';
        // A refused name must not reach the lobby either, and the close button leaves the editor
        // without saving.
        EXPECT_EQ(TextOf("playerName"), original);
        Close("closeButton", "EditPlayerNameUI");
    }
    EXPECT_EQ(PlayerOnServer().profile.alias, original);
    // Confirming an empty name leaves the editor open with an empty field, so the next name can be
    // typed straight into it.
    TypeName("");

    GetServer().Inject({.path = "/profile", .method = "POST"});
    Type("Ada");
    Tap("confirmButton");
    // The lobby shows the new name at once, before the server has answered. The failure text
    // follows later, while the server still holds the old name.
    EXPECT_EQ(TextOf("playerName"), "Ada");
    StepUntil([&] { return FindVisible("failureText"); }, 5);
    EXPECT_EQ(PlayerOnServer().profile.alias, original);

    // The second try is finished although the player does not wait for it.
    GetServer().Inject({.path = "/profile", .kind = Server::Fault::Kind::Delay, .delay = std::chrono::seconds(2)});
    Tap("confirmButton");
    Close("closeButton", "EditPlayerNameUI");
    // Three seconds outlast the delay of two, so the save has been answered although its editor
    // was closed meanwhile.
    StepFor(3);
    EXPECT_EQ(PlayerOnServer().profile.alias, "Ada");
}

TEST_F(LobbyPlaythrough, AProfileWithoutANameShowsTheNameThePlayerStartedWith)
{
    const std::string initial = PlayerOnServer().profile.alias;
    // Each profile request is answered with success but without an alias, so the reloaded lobby
    // cannot learn the name from the server and has to fall back on the one it had.
    GetServer().Inject(
        {.path = "/profile", .count = Server::Fault::Always, .status = 200, .body = R"({"picture": "default"})"});
    ReloadLobby();
    StepFor(1);
    EXPECT_EQ(TextOf("playerName"), initial);
    EXPECT_EQ(TextOf("editPlayerName"), initial);
}

TEST_F(LobbyPlaythrough, TheLegalButtonsOpenPagesThatExist)
{
    std::string opened;
    // The handler keeps the latest address, which each tap overwrites. The page is then fetched
    // from that address, so the whole link is tested and not just its text.
    Device::UrlOpened().Add([&](const std::string& url) { opened = url; });
    Open("settingsButton", "SettingsUI");

    for (const auto& [button, path] : {std::pair("privacyPolicyTextButton", "/privacy-policy?app="),
                                       {"termsOfServiceButton", "/terms-of-service?app="}}) {
        Tap(button);
        EXPECT_THAT(opened, HasSubstr(path));
        EXPECT_THAT(opened, EndsWith("&locale=English"));
        EXPECT_EQ(Await(Http::Send({.url = opened})).status, 200);
    }
}

TEST_F(LobbyPlaythrough, ASocialLoginKeepsTheProgressAndTakesNameAndPhoto)
{
    EditPlayer([](Server::Player& player) { player.currencies.softCurrency = 777; });
    const Image guestPhoto = Image::Load("PlayerPhotos/img_guest");

    Open("settingsButton", "SettingsUI");
    Tap("loginButton");
    Tap("socialLoginCancel");
    // A cancelled login leaves the lobby as well. Its end is awaited first, since otherwise
    // StepToLobby could be satisfied by the lobby that is about to go.
    StepUntilGone("LobbyUI", 10);
    StepToLobby();

    Open("settingsButton", "SettingsUI");
    // The first two attempts to store the profile fail, and the login has to get past them for the
    // name and the money below to be right.
    GetServer().Inject({.path = "/profile", .count = 2, .status = 503, .method = "POST"});
    Tap("loginButton");
    Tap("socialLoginConfirm");
    StepUntilGone("LobbyUI", 10);
    StepToLobby();
    EXPECT_EQ(TextOf("playerName"), "Alex Rive");
    EXPECT_EQ(TextOf("currencyTxt"), "$777");

    RestartToLobby();
    Open("settingsButton", "SettingsUI");
    StepFor(1);
    EXPECT_EQ(TextOf("loginButton"), "Logged in");
    EXPECT_FALSE(CanTap("loginButton"));
    EXPECT_NE(FindVisible("photo").Get<Picture>()->GetImage(), guestPhoto);
}

TEST_F(LobbyPlaythrough, ALapsedSocialSessionReloadsTheLobbyForTheNewGuest)
{
    EditPlayer([](Server::Player& player) { player.currencies.softCurrency = 777; });
    Open("settingsButton", "SettingsUI");
    Tap("loginButton");
    Tap("socialLoginConfirm");
    StepUntilGone("LobbyUI", 10);
    StepToLobby();

    // The social service refuses the session once. Losing and regaining the focus is what makes
    // the game ask it again.
    GetServer().Inject({.path = "/social/v1/graph/me", .status = 401});
    Application::Current().SetFocused(false);
    Application::Current().SetFocused(true);
    StepUntilGone("LobbyUI", 10);
    StepToLobby();
    // The 777 belonged to the player of the lapsed session, so any other balance shows that a
    // different player is in the lobby.
    EXPECT_NE(TextOf("currencyTxt"), "$777");
}

TEST_F(LobbyPlaythrough, NewsAreUnreadOncePerVersionAndGoneWithoutAnAddress)
{
    const auto restartWith = [&](std::string news) {
        GetServer().GetSwitches().remoteValues["CurrentNews"] = std::move(news);
        // The remote values are kept for a while.
        SkipTime(std::chrono::days(1));
        RestartToLobby();
    };

    EXPECT_FALSE(FindVisible("surveyButton"));
    EXPECT_TRUE(FindVisible("unreadNewsBadge"));
    Open("newsButton", "NewsPopup");
    Step();
    EXPECT_THAT(Find<Platform::RecordingWebView>()->urls, ElementsAre(EndsWith("/news")));

    // The news opened above count as read for version 1, so no badge is shown. The next version is
    // a string, "1.5", and must still be taken as newer.
    restartWith(R"({"URL": "http://127.0.0.1/news", "version": 1})");
    EXPECT_FALSE(FindVisible("unreadNewsBadge"));
    restartWith(R"({"URL": "http://127.0.0.1/news", "version": "1.5"})");
    EXPECT_TRUE(FindVisible("unreadNewsBadge"));
    // A blank address counts as none, and an unusable version must do no harm: the whole button
    // goes, not just its badge.
    restartWith(R"({"URL": " ", "version": []})");
    EXPECT_FALSE(FindVisible("newsButton"));
}

} // namespace
} // namespace Zarvex
