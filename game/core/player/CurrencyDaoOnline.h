#pragma once

#include "game/core/player/ICurrencyDao.h"

namespace Zarvex {

/// Caches the currencies of the backend's player record.
class CurrencyDaoOnline final : public ICurrencyDao, public std::enable_shared_from_this<CurrencyDaoOnline> {
public:
    void Put(const std::string& requestMessage) override;
    Task<std::optional<CurrencyAmounts>> Get() override;
    void InvalidateCache() override;

    bool HasCachedAmounts() const { return currentAmountsCache.has_value(); }

    /// None, with an error in the log, when the text holds no readable currencies.
    static std::optional<CurrencyAmounts> ParseCurrencies(const std::string& requestMessage);
    static Task<std::optional<CurrencyAmounts>> GetCurrenciesFromServer();

private:
    void AnnounceUpdate();

    std::optional<CurrencyAmounts> currentAmountsCache;
    /// Reads of the amounts, and Puts, counted as they leave; the latest whose amounts the cache took; and the latest
    /// that had left when the cache was last emptied.
    int readCount = 0;
    int lastAppliedRead = 0;
    int invalidatedAtRead = 0;
};

} // namespace Zarvex
