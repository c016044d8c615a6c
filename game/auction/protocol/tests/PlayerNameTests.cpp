#include "engine/app/Application.h"
#include "game/auction/protocol/PlayerName.h"

#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zarvex::Protocol {
namespace {

TEST(PlayerName, TheRuleTellsABlankAndAnUndrawableNameFromAGoodOne)
{
    const std::pair<const char*, NameFault> names[] = {
        {"", NameFault::Blank},
        {" \t\n\u00a0\u2003\u3000", NameFault::Blank},
        {"\u200b\u200d\u2060\ufeff\u00ad", NameFault::Blank},
        {"\u3164\u115f\u2800\uffa0", NameFault::Blank},
        {"\u034f", NameFault::Blank}, // marks that draw nothing, or nothing without a letter
        {"\u0300\u0301\u0302", NameFault::Blank},
        {"\ufe0f\ufe0f", NameFault::Blank},
        {"\U000E0100", NameFault::Blank},
        {"\u17b4\u17b4", NameFault::Blank},
        {"\u2800\u034f", NameFault::Blank},
        {"\U000E0041\U000E007F", NameFault::Blank},
        {"\U00030000\U00030001\U00030002 Ana", NameFault::Undrawable}, // a plane without a face
        {"\ue000\ue001", NameFault::Undrawable},                       // private use
        {"\U000F0000", NameFault::Undrawable},
        {"\U0010FFFD", NameFault::Undrawable},
        {"Ana\U000E0080", NameFault::Undrawable}, // unassigned
        {"\u0378a", NameFault::Undrawable},
        {"\u078b\u07a8\u0788\u07ac\u0780\u07a8", NameFault::Undrawable}, // a script that the faces cannot shape
        {"\u0301Ana", NameFault::Undrawable},                            // a mark with nothing to sit on
        {"Ana \u0301", NameFault::Undrawable},
        {"1\ufe0f\u20e3", NameFault::Undrawable}, // a keycap
        {"Ana\tB", NameFault::Undrawable},        // controls and line breaks among letters
        {"Ana\u2028B", NameFault::Undrawable},
        {"Al", NameFault::None},
        {" Zé ", NameFault::None},
        {"\u0905\u0930\u094d\u091c\u0941\u0928", NameFault::None}, // Devanagari, with a virama
        {"Z\u0336\u0321\u0322\u0327\u0330\u0344", NameFault::None},
        {"\U0001F468\u200d\U0001F469\u200d\U0001F467", NameFault::None},
        {"\U0001F3F3\ufe0f\u200d\U0001F308", NameFault::None},
        {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", NameFault::None},
        {"\U0001F44D\U0001F3FD\U0001F1E7\U0001F1F7", NameFault::None},
        {"\u0e2a\u0e21\u0e0a\u0e32\u0e22", NameFault::None},
        {"\u05d0\u05d1\u05e8\u05d4\u05dd", NameFault::None},
        {"\u0645\u062d\u0645\u062f", NameFault::None},
        {"\u5c71\u7530 \ud55c\uad6d \U0002070e", NameFault::None},
        {"\u1781\u17d2\u1798\u17c2\u179a", NameFault::None}, // Khmer
        {"\u2764\ufe0f\u00a9", NameFault::None},
    };
    for (const auto& [name, fault] : names)
        EXPECT_EQ(CheckName(name), fault) << '"' << name << '"';
}

TEST(PlayerName, TenOfTheLongestEmojiFitTheBoundAndALetterWithAnyNumberOfMarksDoesNot)
{
    std::string families;
    for (int letter = 0; letter < 10; ++letter)
        families +=
            "\U0001F468\U0001F3FB\u200d\U0001F469\U0001F3FB\u200d\U0001F467\U0001F3FB\u200d\U0001F466\U0001F3FB";
    EXPECT_EQ(families.size(), LongestNameBytes - 30);
    EXPECT_EQ(CheckName(families), NameFault::None);

    std::string tower = "Z";
    while (tower.size() <= LongestNameBytes)
        tower += "\u0336";
    EXPECT_EQ(CheckName(tower), NameFault::TooLong);
    EXPECT_EQ(CheckName(tower.substr(0, LongestNameBytes - 1)), NameFault::None);
}

/// The letters of a text that the kit's type draws as a box or as the face's missing glyph, or that no face draws.
bool DrawsWrong(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // The toolkit's stand-in for a script that no face can shape is a face without any tables.
    return runs.isEmpty() || std::ranges::any_of(runs, [](const QGlyphRun& run) {
               return run.rawFont().fontTable("cmap").isEmpty() || run.glyphIndexes().contains(0u);
           });
}

std::vector<QFont> KitTypes()
{
    Engine::Application::UseKitFaces();
    QFont body("Quicksand");
    body.setWeight(QFont::Bold);
    QFont display("League Spartan");
    display.setWeight(QFont::ExtraBold);
    for (QFont* font : {&body, &display})
        font->setPixelSize(26);
    return {body, display};
}

bool ShowsByItself(char32_t letter)
{
    switch (QChar::category(letter)) {
    case QChar::Other_Format:
    case QChar::Separator_Space:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return false;
    default:
        return letter != 0x3164 && letter != 0xFFA0 && letter != 0x115F && letter != 0x1160;
    }
}

TEST(PlayerName, EveryLetterThatANameMayHoldIsDrawnByTheKitsFaces)
{
    for (const QFont& font : KitTypes()) {
        SCOPED_TRACE(font.family().toStdString());
        // In long lines, which are laid out much faster than one letter each; a line that draws wrong is walked
        // letter by letter to name the letter.
        std::u32string line;
        int walked = 0;
        const auto check = [&] {
            if (!DrawsWrong(QString::fromStdU32String(line), font)) {
                line.clear();
                return;
            }
            for (const char32_t letter : line) {
                if (ShowsByItself(letter) && DrawsWrong(QString::fromStdU32String(std::u32string(1, letter)), font))
                    ADD_FAILURE() << "U+" << std::hex << std::uppercase << unsigned(letter) << " draws wrong";
            }
            line.clear();
        };
        for (char32_t letter = 0; letter <= 0x10FFFF; ++letter) {
            if (!MayHoldLetter(letter) || !ShowsByItself(letter))
                continue;
            line += letter;
            ++walked;
            if (line.size() == 2000)
                check();
        }
        check();
        EXPECT_GT(walked, 100'000);
    }
}

int Pictures(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int pictures = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        pictures += int(run.glyphIndexes().size());
    return pictures;
}

TEST(PlayerName, AKeycapIsRefusedSinceItsDigitIsDrawnApartFromItsKey)
{
    // The selector is left out as the kit draws it; the colour face holds the keycap of a digit and its key.
    for (const QFont& font : KitTypes())
        EXPECT_GT(Pictures(QString::fromUtf8("1\u20e3"), font), 1) << font.family().toStdString();
}

TEST(PlayerName, EveryLetterThatANameMayNotHoldIsOneThatTheKitsFacesDrawWrong)
{
    const QFont font = KitTypes().front();
    int walked = 0;
    for (char32_t letter = 0; letter <= 0x10FFFF; ++letter) {
        const auto category = QChar::category(letter);
        const bool refusedAsSuch = category == QChar::Other_NotAssigned || category == QChar::Other_PrivateUse ||
                                   category == QChar::Other_Surrogate || category == QChar::Other_Control ||
                                   category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
        if (MayHoldLetter(letter) || refusedAsSuch || letter == 0x20E3)
            continue;
        ++walked;
        EXPECT_TRUE(DrawsWrong(QString::fromStdU32String(std::u32string(1, letter)), font))
            << "U+" << std::hex << std::uppercase << unsigned(letter) << " draws, so a name may hold it";
    }
    EXPECT_GT(walked, 1000);
}

} // namespace
} // namespace Zarvex::Protocol
