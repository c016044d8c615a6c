/*
 * Checks how the language is chosen and stored, how texts from several sources merge, and how
 * widgets follow a change. A second Start on the same data folder plays the next run of the game,
 * so a choice made before it must be read back from storage.
 */
#include "modules/localization/Localization.h"

#include "engine/testing/gtest/EngineTest.h"
#include "engine/widgets/Picture.h"
#include "modules/localization/TextLocalize.h"

namespace VNCore {
namespace {

using Localizing = EngineTest;

TEST_F(Localizing, TheDeviceDecidesTheLanguageUntilThePlayerDoes)
{
    struct Case {
        const char* device;
        std::vector<std::string> languages;
        const char* expected;
    };
    // The code is preferred to the name: "fr" wins although "French" is loaded first. Without
    // texts for the device's language the choice falls on English, and in the last case even on
    // "en", which has no texts.
    const Case cases[]{
        {"French", {"French", "fr", "English"}, "fr"},
        {"French", {"English", "French"}, "French"},
        {"Japanese", {"en", "English"}, "English"},
        {"Klingon", {"English", "en"}, "en"},
        {"Japanese", {"fr"}, "en"},
    };
    for (const auto& [device, languages, expected] : cases) {
        options.settings["device"]["language"] = device;
        // The path grows by one folder per case, so nothing stored in one case can decide the
        // next.
        options.dataFolder /= "fresh";
        Start();
        for (const std::string& language : languages)
            Localization::InitFromStrings(Json::object({{language, Json::object()}}));
        EXPECT_EQ(Localization::CurrentLanguage(), expected) << device;
    }
    EXPECT_EQ(CountLogged("There is no Localization for fallback language: en"), 1);

    Localization::Dispose();
    Localization::Init("TestTexts");
    Localization::SetCurrentLanguage("Portuguese");
    // Klingon has no texts, so this call changes nothing and Portuguese stays the stored choice.
    Localization::SetCurrentLanguage("Klingon");
    Start();
    Localization::Init("TestTexts");
    EXPECT_EQ(Localization::CurrentLanguage(), "Portuguese");
}

TEST_F(Localizing, FilesFillEachOthersGapsButLanguagesDoNot)
{
    EXPECT_EQ(Localization::Get("Play"), "");
    Localization::Init("Nowhere");
    EXPECT_FALSE(Localization::IsInit());

    Localization::Init("TestTexts");
    EXPECT_THAT(Localization::Languages(), testing::ElementsAre("English", "Portuguese"));
    EXPECT_EQ(Localization::Get("Play"), "Play");
    // The inserted value looks like a placeholder itself and must come out as it went in.
    EXPECT_EQ(Localization::GetAndFormat("Hello", {"{1}"}), "Hello, <b>{1}</b>");

    Localization::SetCurrentLanguage("Portuguese");
    // The English "Quit" does not fill the gap; the debug build shows the key in red instead.
    EXPECT_EQ(Localization::Get("Quit"), "<color=#FF0000FF>Quit</color>");
    EXPECT_EQ(CountLogged("Key Quit was not found in language Portuguese"), 1);
    Localization::AddLocalizationStringsToCurrentLanguage({{"Quit", "Sair"}, {"Play", "Tocar"}});
    EXPECT_EQ(Localization::Get("Quit"), "Sair");
    // "Play" already had a Portuguese text, so the later "Tocar" is dropped while the missing
    // "Quit" was filled.
    EXPECT_EQ(Localization::Get("Play"), "Jogar");
}

TEST_F(Localizing, WidgetsFollowTheLanguageAndValuesAreNeverMarkup)
{
    Localization::Init("TestTexts");
    Await(Scenes::Load("LocalizedFixture"));
    EXPECT_EQ(TextOf("play"), "Play");
    FindVisible("greeting").Get<TextLocalize>()->InsertValue("<i>Ana</i>");

    Localization::SetCurrentLanguage("Portuguese");
    EXPECT_EQ(TextOf("play"), "Jogar");
    EXPECT_EQ(TextOf("greeting"), "Olá, <i>Ana</i>");
    // The bold tags come from the text and stay markup, while those in the value are escaped.
    EXPECT_EQ(FindVisible("greeting").Property("styledText"), "Olá, <b>&lt;i&gt;Ana&lt;/i&gt;</b>");
    EXPECT_EQ(FindVisible("flag").Get<Picture>()->GetImage(), Image::Load("Icons/gem"));
}

TEST_F(Localizing, AFolderInPlaceOfTheDatabaseIsKeptAsideAndTheChoiceIsStoredAnew)
{
    // A folder with the database's name makes it impossible to open the database as a file.
    std::filesystem::create_directories(options.dataFolder / "LocalizationDB.db");
    Localization::Init("TestTexts");
    EXPECT_TRUE(Localization::IsInit());
    Localization::SetCurrentLanguage("Portuguese");

    Start();
    Localization::Init("TestTexts");
    EXPECT_EQ(Localization::CurrentLanguage(), "Portuguese");
    EXPECT_TRUE(std::filesystem::is_directory(options.dataFolder / "LocalizationDB.db.damaged"));
    // One entry over both starts shows that the second one found a usable database.
    EXPECT_EQ(CountLogged("LocalizationDB.db is damaged (it is a folder)"), 1);
}

} // namespace
} // namespace VNCore
