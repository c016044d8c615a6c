/*
 * Checks balances, purchases and their storage through the running game, except for one test that
 * only parses a product configuration. A test typically begins with 100 coins and 5 gems and reads
 * results from the wallet, the recorded analytics events and the stored objects. Balances carry
 * over from step to step, also across a restart in the same data folder, so the order of the lines
 * matters.
 */
#include "framework/storage/LibraryDatabase.h"
#include "framework/storage/VNObjectSerializer.h"
#include "modules/devtools/DevTools.h"
#include "modules/shop/ShopManager.h"
#include "modules/shop/VNProductConfig.h"
#include "modules/tests/ModulesTest.h"

#include <SQLiteCpp/Database.h>

namespace VNCore {
namespace {

using testing::ElementsAre;
using enum ShopManager::PurchaseAttemptedEventType;

class Credits : public ModulesTest {
protected:
    // Looked up on every call, so no test holds on to a wallet from before a restart.
    static ICredits& Wallet() { return *VNApp::Credits(); }
    static std::vector<double> CoinsAndGems()
    {
        return {Wallet().GetCreditValue("coins"), Wallet().GetCreditValue("gems")};
    }
    // Gives a null Json while nothing is stored under the key, which the test of the ten-second
    // delay relies on.
    static Json Stored(const std::string& key) { return VNObjectSerializer::Instance()->LoadAndDeserialize<Json>(key); }

    static bool Buy(const std::string& name, VNProduct::VNProductPrice price = {})
    {
        return VNApp::Shop()->BuyWithCredits(*VNApp::Shop()->GetProduct(name), price);
    }
};

TEST(ProductConfig, AProductThatCannotBeReadIsNoneOfItsKindsAndTheOtherProductsStillLoad)
{
    using enum VNProductConfigEntry::VNProductType;
    // Kinds are given by name and by number, then as values that fit none: an unlisted number, a
    // boolean, an object, a list, a fraction, a number too large, null and two names in one
    // string.
    const auto config = FromJson<VNProductConfig>(ParseJson(R"({"products": [
        {"Name": "club", "productType": "VNSubscription"}, {"Name": "gavel", "productType": "VNNonConsumable"},
        {"Name": "pouch", "productType": 0}, {"Name": "crate", "productType": 7}, {"Name": "box"},
        {"Name": "flag", "productType": true}, {"Name": "nest", "productType": {"kind": 1}},
        {"Name": "list", "productType": [1]}, {"Name": "half", "productType": 0.5},
        {"Name": "huge", "productType": 1e20}, {"Name": "gift", "creditsToReceive": 5}, 7, null,
        {"Name": "void", "productType": null}, {"Name": "both", "productType": "VNConsumable, VNNonConsumable"}]})")
                                                      .value());

    std::vector<std::string> names;
    std::vector<bool> isKnown;
    for (const VNProductConfigEntry& entry : config.products) {
        names.push_back(entry.Name);
        isKnown.push_back(entry.productType == VNConsumable || entry.productType == VNNonConsumable);
    }
    // The bare 7 and null still take up their places, with empty names, so the fifteen results
    // line up with the fifteen inputs.
    EXPECT_THAT(names, ElementsAre("club", "gavel", "pouch", "crate", "box", "flag", "nest", "list", "half", "huge",
                                   "gift", "", "", "void", "both"));
    // "box" states no kind and counts as known, while "gift" states none either but has unreadable
    // creditsToReceive and does not.
    EXPECT_THAT(isKnown, ElementsAre(false, true, true, false, true, false, false, false, false, false, false, false,
                                     false, false, false));
    EXPECT_EQ(config.products[1].productType, VNNonConsumable);
}

TEST_F(Credits, ANormalStartLogsNoComplaint)
{
    for (const LogLine& line : Logs())
        EXPECT_EQ(line.kind, LogKind::Info) << line.text;
}

TEST_F(Credits, StoredBalancesWinOverRemoteDefaultsAndThoseOverLocalOnes)
{
    // Coins arrive as text to test the conversion, and pearls is a name that no configuration has.
    GetServer().GetSwitches().remoteValues["DefaultCredits"] = R"({"coins": "50.5", "gems": 9, "pearls": 9})";
    // A fresh folder holds no stored balances, so the defaults show through.
    options.dataFolder /= "new";
    Start();
    EXPECT_THAT(CoinsAndGems(), ElementsAre(50.5, 9));
    EXPECT_THAT(Wallet().CreditKeys(), ElementsAre("coins", "gems", "goldenGavel"));

    Wallet().AddCredits({{"coins", 1}, {"gems", 1}}, "test");
    Wallet().SetCredits("pearls", 3, "test");
    // The restart must bring back 50.5 + 1 and 9 + 1, not the remote 50.5 and 9.
    Start();
    EXPECT_THAT(CoinsAndGems(), ElementsAre(51.5, 10));
    // Pearls had a balance of 3, but loading drops names that are not configured.
    EXPECT_THROW(Wallet().GetCreditValue("pearls"), std::out_of_range);
    // Back to the remote 9, not the configured 5, and coins stay as they are.
    VNApp::DevTools()->Credits()->LoadDefaultCreditValue("gems");
    EXPECT_THAT(CoinsAndGems(), ElementsAre(51.5, 9));

    GetServer().GetSwitches().remoteValues["DefaultCredits"] = R"({"coins": 1, "gems": "many"})";
    // Appends once more, giving new/new, which is again without stored balances.
    options.dataFolder /= "new";
    Start();
    // The remote coins value of 1 is readable but is discarded together with "many".
    EXPECT_THAT(CoinsAndGems(), ElementsAre(100, 5));
    EXPECT_EQ(CountLogged("The remote DefaultCredits cannot be read"), 1);
}

TEST_F(Credits, AnExchangeIsOneTransactionAndAFailedOneChangesNothing)
{
    std::vector<std::string> changed;
    Wallet().CreditChangedEvent.Add([&](const std::string& name) { changed.push_back(name); });

    EXPECT_FALSE(Wallet().ExchangeCredits({{"coins", 101}}, {{"gems", 1}}, "test"));
    // Pearls comes after gems, so this would leave a stray gem if entries were applied as they
    // were checked.
    EXPECT_THROW(Wallet().ExchangeCredits({{"coins", 1}}, {{"gems", 1}, {"pearls", 1}}, "test"), std::out_of_range);
    // An amount of 0 passes the test for sufficient credit and is refused only by Check.
    EXPECT_THROW(Wallet().ExchangeCredits({{"coins", 0}}, {{"gems", 1}}, "test"), ArgumentOutOfRangeException);
    EXPECT_THROW(Wallet().SubtractCredits("gems", 6, "test"), std::logic_error);
    EXPECT_THROW(Wallet().AddCredits("gems", std::nan(""), "test"), ArgumentOutOfRangeException);
    EXPECT_THROW(Wallet().SetCredits("gems", -1, "test"), ArgumentOutOfRangeException);
    EXPECT_THAT(CoinsAndGems(), ElementsAre(100, 5));

    // Spends the last coin: a balance may reach 0 but not fall below it.
    EXPECT_TRUE(Wallet().ExchangeCredits({{"coins", 100}}, {{"gems", 1}}, "fair"));
    EXPECT_THAT(CoinsAndGems(), ElementsAre(0, 6));
    // The grant is announced before the charge, and none of the refused attempts above raised the
    // event.
    EXPECT_THAT(changed, ElementsAre("gems", "coins"));
    const auto events = RecordedAnalytics::Events("vn_virtual_transaction");
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[1], (Json{{"transaction_id", events[0]["transaction_id"]},
                               {"transaction_credit", "coins"},
                               {"credit_current", 100},
                               {"credit_delta", -100},
                               {"transaction_source", "fair"}}));
}

TEST_F(Credits, ChangesAreStoredTenSecondsAfterTheFirstOrAtAPause)
{
    Wallet().AddCredits("coins", 1, "test");
    StepFor(9);
    Wallet().AddCredits("coins", 1, "test");
    EXPECT_EQ(Stored("_VNCreditManager"), Json());
    // Now 10.5 seconds after the first change but only 1.5 after the second, so a timer restarted
    // by the second would not have saved yet.
    StepFor(1.5);
    EXPECT_EQ(Stored("_VNCreditManager")["coins"], 102);

    Wallet().SubtractCredits("coins", 2, "test");
    // Wallet is typed as ICredits; the cast reaches the lifecycle side of the same object.
    dynamic_cast<IVNAppComponent&>(Wallet()).NotifyAppPause();
    EXPECT_EQ(Stored("_VNCreditManager")["coins"], 100);
    // Long enough for a third save to show up, had the pause left the timer running.
    StepFor(11);
    EXPECT_EQ(CountLogged("Saving credits"), 2);
}

TEST_F(Credits, AProductChargesItsOwnPriceAndGrantsItsBonusOnTop)
{
    std::vector<ShopManager::PurchaseAttemptedEventType> attempts;
    ShopManager::PurchaseAttemptedEvent().Add([&](VNProductProtected&, auto type) { attempts.push_back(type); });

    // The price handed in asks for 1 coin, yet the refusal reports 150: the product's own price
    // counts.
    EXPECT_FALSE(Buy("goldenGavel", {.Id = 1, .Credits = {{"coins", 1}}}));
    const auto refusals = RecordedAnalytics::Events("vn_no_currency");
    ASSERT_EQ(refusals.size(), 2);
    EXPECT_EQ(refusals[0]["fail_credit_delta"], 150);
    EXPECT_EQ(refusals[0]["fail_transaction_id"], refusals[1]["fail_transaction_id"]);
    EXPECT_THROW(Buy("coinPouch", {.Id = 1}), std::runtime_error);

    EXPECT_TRUE(Buy("coinPouch"));
    EXPECT_THAT(CoinsAndGems(), ElementsAre(210, 3));
    EXPECT_TRUE(Buy("goldenGavel", {.Id = 1}));
    // Read without letting time pass, so the purchase itself must have saved the balance.
    EXPECT_EQ(Stored("_VNCreditManager")["goldenGavel"], 1);
    EXPECT_FALSE(Buy("goldenGavel"));

    Wallet().SetCredits("gems", 5, "test");
    // Losing the credit does not make the product available again: the refusal turns from
    // NotEnoughCurrency into NotPurchasable.
    Wallet().SetCredits("goldenGavel", 0, "test");
    EXPECT_FALSE(Buy("goldenGavel"));
    // Five entries for six calls of Buy, as the one that throws raises no event.
    EXPECT_THAT(attempts, ElementsAre(NotEnoughCurrency, Success, Success, NotEnoughCurrency, NotPurchasable));
    EXPECT_THAT(VNApp::Shop()->UnpurchasableProducts(), ElementsAre(VNApp::Shop()->GetProduct("goldenGavel")));
}

TEST_F(Credits, CreditsAndCountsThatCannotBeReadAreReportedByTheirKeysAndKeptUntilAPurchase)
{
    const char* keys[]{"_VNCreditManager", "_VNProductCount"};
    // Written while the game is stopped, or it would store its own over them as it stops.
    Stop();
    for (const char* key : keys) {
        // The text '[1,' is JSON cut short, so the row exists but cannot be parsed.
        SQLite::Database(options.dataFolder / "VNDatabase.db", SQLite::OPEN_READWRITE)
            .exec(fmt::format("INSERT OR REPLACE INTO VNObjectToDisk VALUES ('{}', '[1,')", key));
    }
    // Saving is forced after each of two starts, and the broken rows must survive both.
    for (int start = 0; start < 2; ++start) {
        Start();
        EXPECT_THAT(CoinsAndGems(), ElementsAre(100, 5));
        VNApp::ForcePersist();
    }
    for (const char* key : keys) {
        EXPECT_EQ(CountLogged(fmt::format("The stored object {} cannot be read", key)), 1) << key;
        EXPECT_EQ(LibraryDatabase::Instance().LoadById<VNObjectToDisk>(key)->data, "[1,") << key;
    }

    // The purchase changes balances and counts, which permits overwriting the broken rows.
    EXPECT_TRUE(Buy("coinPouch"));
    EXPECT_EQ(Stored("_VNCreditManager")["coins"], 210);
    EXPECT_EQ(Stored("_VNProductCount")["coinPouch"], 1);
}

TEST_F(Credits, PurchaseCountsSurviveBeingPersistedWhileTheCatalogIsNotLoaded)
{
    Buy("coinPouch");
    // A second shop without a loaded catalog has no counts of its own to offer and must not store
    // that emptiness over the real ones.
    const auto early = ShopManager::Create(VNApp::Credits());
    early->NotifyAppPause();
    early->Shutdown();
    EXPECT_EQ(Stored("_VNProductCount")["coinPouch"], 1);

    VNApp::Shutdown();
    // Forced after shutdown, this must not wipe the stored counts either.
    VNApp::ForcePersist();
    Start();
    EXPECT_EQ(VNApp::Shop()->GetProduct("coinPouch")->PurchaseCount(), 1);
}

} // namespace
} // namespace VNCore
