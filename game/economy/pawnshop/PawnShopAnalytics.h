#pragma once

#include "game/economy/pawnshop/PawnShopRecords.h"

namespace Zarvex {

class IItemPriceCalculator;

/// Reports sales; each event follows once the item's price is known.
class IPawnShopAnalytics {
public:
    virtual ~IPawnShopAnalytics() = default;

    virtual void LogItemPlaced(const std::string& itemId, ItemQualityState itemState) = 0;
    virtual void LogItemSold(const SellTimerStatus& status) = 0;
};

/// Sends the pawn shop's events to the analytics hub.
class PawnShopAnalytics final : public IPawnShopAnalytics {
public:
    explicit PawnShopAnalytics(std::shared_ptr<IItemPriceCalculator> priceCalculator)
        : calculator(std::move(priceCalculator))
    {
    }

    void LogItemPlaced(const std::string& itemId, ItemQualityState itemState) override;
    void LogItemSold(const SellTimerStatus& status) override;

private:
    Task<> Send(std::string event, std::string itemId, ItemQualityState state, std::optional<TimeSpan> sinceSaleEnded);

    std::shared_ptr<IItemPriceCalculator> calculator;
};

} // namespace Zarvex
