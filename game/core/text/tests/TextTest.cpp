/*
 * Pins down the text helpers with fixed inputs: the money styles, placeholder filling, and cutting
 * by visible characters instead of bytes or code points.
 */
#include "game/core/text/Text.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Zarvex {
namespace {

TEST(Text, MoneyHasThreeStyles)
{
    EXPECT_EQ(MoneyText(1250), "$1250");
    EXPECT_EQ(MoneyText(-50, MoneyStyle::Spaced), "$ -50");
    EXPECT_EQ(MoneyText(200, MoneyStyle::WithCents), "$ 200.00");
}

TEST(Text, AValueThatLooksLikeItsPlaceholderIsNotFilledAgain)
{
    // The value contains its own placeholder, so a search that resumed inside the inserted text
    // would never end.
    EXPECT_EQ(ReplaceAll("{X} and {X}", "{X}", "{X}!"), "{X}! and {X}!");
}

TEST(Text, IsCutBetweenLettersAsTheReaderSeesThem)
{
    // Each row holds a text, the number of characters to keep and the expected start. In the row
    // with two families, "A" is the first character and four joined people are the second; no
    // joiner follows them, so the next family is a third and is cut off.
    const std::tuple<const char*, int, const char*> cuts[] = {
        {"João🙂s", 3, "Joã"},
        {"João🙂s", 5, "João🙂"},
        {"Al", 4, "Al"},
        {"", 2, ""},
        {"Jo\u0061\u0303o", 3, "Jo\u0061\u0303"}, // a letter and its mark
        {"Z\u0336\u0321\u0322a\u0327", 1, "Z\u0336\u0321\u0322"},
        {"A\U0001F468\u200d\U0001F469\u200d\U0001F467\u200d\U0001F466\U0001F468\u200d\U0001F469\u200d\U0001F467", 2,
         "A\U0001F468\u200d\U0001F469\u200d\U0001F467\u200d\U0001F466"},
        {"\U0001F44D\U0001F3FDx", 1, "\U0001F44D\U0001F3FD"},                    // a skin tone
        {"\U0001F1E7\U0001F1F7\U0001F1F5\U0001F1F9", 1, "\U0001F1E7\U0001F1F7"}, // a flag's two halves
        {"\U0001F3F3\ufe0f\u200d\U0001F308!", 1, "\U0001F3F3\ufe0f\u200d\U0001F308"},
        {"\u0905\u0930\u094d\u091c\u0941\u0928", 2, "\u0905\u0930\u094d\u091c\u0941"}, // a conjunct
        {"\uac00\u1100\u1161\u11a8", 2, "\uac00\u1100\u1161\u11a8"},                   // a syllable of parts
        {"a\r\nb", 2, "a\r\n"},
    };
    for (const auto& [text, count, first] : cuts)
        EXPECT_EQ(FirstCharacters(text, count), first) << text << ' ' << count;
}

} // namespace
} // namespace Zarvex
