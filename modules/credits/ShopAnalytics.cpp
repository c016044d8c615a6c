/*
 * Flattens a credit transaction into analytics parameters and sends it under one of two event
 * names.
 */
#include "modules/credits/ShopAnalytics.h"

#include "framework/utilities/Extensions.h"

namespace VNCore {

// The prefix goes before every key, so a refused purchase sends fail_credit_delta where a
// completed transaction sends credit_delta.
static AnalyticsParameters ParametersOf(const CreditTransaction& transaction, const std::string& prefix)
{
    return {{prefix + "transaction_id", transaction.transactionId},
            {prefix + "transaction_credit", transaction.transactionCredit},
            {prefix + "credit_current", transaction.creditCurrent},
            {prefix + "credit_delta", transaction.creditDelta},
            {prefix + "transaction_source", transaction.transactionSource}};
}

// A null hub is refused here, at construction, and not at the first event.
ShopAnalytics::ShopAnalytics(std::shared_ptr<IAnalytics> hub)
    : analytics(Extensions::ThrowIfNull(std::move(hub), "analytics"))
{
}

void ShopAnalytics::LogNoCurrency(const CreditTransaction& transaction)
{
    analytics->SendEvent("vn_no_currency", ParametersOf(transaction, "fail_"));
}

void ShopAnalytics::LogVirtualTransaction(const CreditTransaction& transaction)
{
    analytics->SendEvent("vn_virtual_transaction", ParametersOf(transaction, ""));
}

} // namespace VNCore
