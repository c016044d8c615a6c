/*
 * Carries out a purchase paid in credits: it checks the price, the balance and the product's own
 * rule, exchanges cost for grant, and announces the outcome. The purchase count is left to the
 * caller. Shortfalls go to one reporter that all products share.
 */
#include "modules/shop/VNProductProtected.h"

#include "engine/core/RunState.h"
#include "modules/VNApp.h"
#include "modules/analytics/VNAnalytics.h"
#include "modules/shop/ShopManager.h"

namespace VNCore {

// Returns a reference, so the reporter can be set through it as well as used.
std::shared_ptr<IShopAnalytics>& VNProductProtected::shopAnalytics()
{
    struct Shared {
        std::shared_ptr<IShopAnalytics> analytics;
    };
    return RunState<Shared>().analytics;
}

bool VNProductProtected::BuyWithCredits(const VNProductPrice& price)
{
    using enum ShopManager::PurchaseAttemptedEventType;
    if (!PaymentExists(price))
        throw std::runtime_error("[VNProduct]: Such payment do not exist.");

    const auto credits = VNApp::Credits();
    // Taken from the product's own table, so amounts that the caller put into the price have no
    // effect.
    const CreditAmounts cost = GetPaymentMethod(price);
    // Also the outcome when the exchange itself yields false.
    auto outcome = NotEnoughCurrency;
    if (!credits->PlayerHasCredits(cost))
        ReportNoCurrency(cost);
    else if (!IsPurchasable())
        outcome = NotPurchasable;
    else if (credits->ExchangeCredits(cost, ShopUtils::ConcatCredits(CreditsToReceive(), BonusToReceive()), Name()))
        outcome = Success;

    // A listener's failure must not leave a purchase paid but uncounted.
    RunLogged([&] { ShopManager::PurchaseAttemptedEvent().Raise(*this, outcome); });
    return outcome == Success;
}

void VNProductProtected::ReportNoCurrency(const CreditAmounts& cost) const
{
    // One id ties together the entries of a single attempt, which cover every credit of the cost,
    // even those the player has enough of.
    const std::string id = VNAnalytics::GenerateUniqueString();
    for (const auto& [credit, amount] : cost)
        shopAnalytics()->LogNoCurrency({id, credit, VNApp::Credits()->GetCreditValue(credit), amount, Name()});
}

CreditAmounts ShopUtils::ConcatCredits(CreditAmounts creditA, const CreditAmounts& creditB)
{
    // A missing credit starts at zero: 5 gold plus a bonus of 2 gold and 1 gem gives 7 gold and 1
    // gem.
    for (const auto& [name, amount] : creditB)
        creditA[name] += amount;
    return creditA;
}

} // namespace VNCore
