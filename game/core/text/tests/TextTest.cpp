#include "game/core/text/Text.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(ReplaceAll("{X} and {X}", "{X}", "{X}!"), "{X}! and {X}!");
}

TEST(Text, IsCutBetweenCharacters)
{
    EXPECT_EQ(FirstCharacters("João🙂s", 3), "Joã");
    EXPECT_EQ(FirstCharacters("João🙂s", 5), "João🙂");
    EXPECT_EQ(FirstCharacters("Al", 4), "Al");
}

} // namespace
} // namespace Zarvex
