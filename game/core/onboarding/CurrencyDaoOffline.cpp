/*
 * Keeps the tutorial's currencies in a list that two dispatcher signals change and Get reads. Both
 * handlers go through GetMutableValue, which first adds a missing currency with 0, so a currency
 * needs no setup before its first signal.
 */
#include "game/core/onboarding/CurrencyDaoOffline.h"

namespace Zarvex::Onboarding::Networking {

CurrencyDaoOffline::CurrencyDaoOffline()
{
    const auto dispatcher = GameServices::GetService<SignalDispatcher>();
    // Without a dispatcher the object still works, but nothing ever fills its list.
    if (!dispatcher)
        return;

    dispatcher->AddListener<OnCurrencyOfflineSetValuesSignal>(this,
                                                              &CurrencyDaoOffline::CurrencyOfflineSetValuesSignal);
    dispatcher->AddListener<OnCurrencyOfflineChangeValueSignal>(this,
                                                                &CurrencyDaoOffline::CurrencyOfflineChangeValueSignal);
}

void CurrencyDaoOffline::Put(const std::string&)
{
    throw std::logic_error("Not implemented: the tutorial's currencies cannot be taken from a backend answer");
}

Task<std::optional<CurrencyAmounts>> CurrencyDaoOffline::Get()
{
    // Yields a value even before the first signal, when the list is still empty, and names the
    // same single city each time.
    co_return CurrencyAmounts(currenciesValuesMutable, {"City01"});
}

void CurrencyDaoOffline::CurrencyOfflineSetValuesSignal(const OnCurrencyOfflineSetValuesSignal& signal)
{
    for (const auto& [id, quantity] : signal.currencyValues)
        GetMutableValue(id).quantity = quantity;
}

void CurrencyDaoOffline::CurrencyOfflineChangeValueSignal(const OnCurrencyOfflineChangeValueSignal& signal)
{
    // A difference of 50 gives 150 on a stored 100, and 50 on a currency not seen before.
    GetMutableValue(signal.difference.id).quantity += signal.difference.quantity;
}

IdQuantityPair& CurrencyDaoOffline::GetMutableValue(const std::string& id)
{
    const auto stored = std::ranges::find(currenciesValuesMutable, id, &IdQuantityPair::id);
    // The reference holds only until the next emplace_back, which may move the list, so the
    // handlers use it at once.
    return stored != currenciesValuesMutable.end() ? *stored : currenciesValuesMutable.emplace_back(id, 0);
}

} // namespace Zarvex::Onboarding::Networking
