#pragma once

#include "game/core/player/ICurrencyDao.h"

namespace Zarvex {

/// Sets some of the tutorial's currencies.
struct OnCurrencyOfflineSetValuesSignal : Signal {
    std::vector<IdQuantityPair> currencyValues;
};

/// Adds to one of the tutorial's currencies.
struct OnCurrencyOfflineChangeValueSignal : Signal {
    IdQuantityPair difference;
};

namespace Onboarding::Networking {

/// The tutorial's currencies, kept in memory. They follow their two signals also while another store is active.
class CurrencyDaoOffline final : public ICurrencyDao, public Owner {
public:
    CurrencyDaoOffline();

    /// Not supported: throws std::logic_error.
    void Put(const std::string& requestMessage) override;
    Task<std::optional<CurrencyAmounts>> Get() override;
    void InvalidateCache() override { OnInvalidateCache.Raise(); }

private:
    void CurrencyOfflineSetValuesSignal(const OnCurrencyOfflineSetValuesSignal& signal);
    void CurrencyOfflineChangeValueSignal(const OnCurrencyOfflineChangeValueSignal& signal);
    IdQuantityPair& GetMutableValue(const std::string& id);

    std::vector<IdQuantityPair> currenciesValuesMutable;
};

} // namespace Onboarding::Networking
} // namespace Zarvex
