/*
 * Checks prices and tokens through the registered calculator, on items whose figures are added to
 * the repository as text. The fixture's helpers wait for the price, so each check is a plain
 * comparison.
 */
#include "game/economy/prices/ItemPriceCalculator.h"

#include "game/core/config/ItemRepository.h"
#include "game/core/tests/CoreTest.h"

namespace Zarvex {
namespace {

using enum ItemQualityState;

struct Prices : CoreTest {
    void AddItem(std::string id, std::string price, std::string tokens)
    {
        Service<IItemRepository>()->AddConfig({.Id = id, .Price = price, .PawnTokens = tokens});
    }

    int Price(std::string id, ItemQualityState state)
    {
        return Await(Service<IItemPriceCalculator>()->CalculateItemPrice(id, state));
    }

    int Tokens(const std::string& id) { return Service<IItemPriceCalculator>()->CalculateItemTokens(id); }
};

TEST_F(Prices, AreFlooredBeforeAndTruncatedAfterTheStatesModifierInAnyLocale)
{
    const QLocale usual;
    // Portuguese writes decimals with a comma, so parsing by locale would misread "99.9". The
    // default is global, hence its return at the end.
    QLocale::setDefault(QLocale::Portuguese);
    AddItem("vase", "99.9", "7");
    EXPECT_EQ(Price("vase", OLD), 49);
    EXPECT_EQ(Price("vase", WORN), 99);
    EXPECT_EQ(Price("vase", NEW), 148);
    EXPECT_EQ(Tokens("vase"), 7);
    EXPECT_EQ(Price("unheard of", NEW) + Tokens("unheard of"), 0);
    QLocale::setDefault(usual);
}

TEST_F(Prices, AMalformedFigureIsAnError)
{
    AddItem("odd", "cheap", "1.5");
    // A valid number, but far too large for an int, so it is an error as well.
    AddItem("priceless", "1e300", "");
    EXPECT_THROW(Price("odd", WORN), std::runtime_error);
    EXPECT_THROW(Tokens("odd"), std::runtime_error);
    EXPECT_THROW(Price("priceless", WORN), std::runtime_error);
    EXPECT_EQ(Tokens("priceless"), 0);
}

TEST_F(Prices, ComeOnlyFromTheTutorialsTableWhileItIsActive)
{
    AddItem("vase", "100", "7");
    Service<IItemPriceCalculator>()->SwitchToOfflineDao({{{"vase", NEW, 11}, {"vase", NEW, 22}}});
    // Of two entries for the same item and state, the first counts.
    EXPECT_EQ(Price("vase", NEW), 11);
    EXPECT_EQ(Price("vase", OLD) + Price("", OLD) + Tokens("vase"), 0);
    // Both lookups above miss and give 0, but only one of them is logged.
    EXPECT_EQ(CountLogged("OfflineItemConfig not found."), 1);

    Service<IItemPriceCalculator>()->SwitchToOnlineDao();
    EXPECT_EQ(Price("vase", NEW), 150);
}

} // namespace
} // namespace Zarvex
