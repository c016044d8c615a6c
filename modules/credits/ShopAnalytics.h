#pragma once

#include "modules/analytics/IAnalytics.h"

#include <memory>

namespace VNCore {

/// One credit's part in a transaction, or in a purchase that the player could not pay.
struct CreditTransaction {
    std::string transactionId;
    std::string transactionCredit;
    /// The balance before it.
    double creditCurrent = 0;
    double creditDelta = 0;
    std::string transactionSource;
};

/// Where transactions are reported.
class IShopAnalytics {
public:
    virtual ~IShopAnalytics() = default;

    virtual void LogNoCurrency(const CreditTransaction& transaction) = 0;
    virtual void LogVirtualTransaction(const CreditTransaction& transaction) = 0;
};

/// Reports transactions to the analytics hub.
class ShopAnalytics final : public IShopAnalytics {
public:
    explicit ShopAnalytics(std::shared_ptr<IAnalytics> hub);

    void LogNoCurrency(const CreditTransaction& transaction) override;
    void LogVirtualTransaction(const CreditTransaction& transaction) override;

private:
    std::shared_ptr<IAnalytics> analytics;
};

} // namespace VNCore
