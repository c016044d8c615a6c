/*
 * Puts one face on two currency stores and lets the game switch between them. Calls go to the
 * active store, and the stores' events are raised again as the model's own, so listeners need not
 * subscribe anew after a switch. AnnounceSoftCurrency builds on Require to bring the money
 * displays up to date.
 */
#include "game/core/player/CurrencyModel.h"

#include "game/core/backend/RetryDelay.h"
#include "game/core/onboarding/CurrencyDaoOffline.h"
#include "game/core/player/CurrencyDaoOnline.h"

namespace Zarvex {

Task<CurrencyAmounts> ICurrencyModel::Require()
{
    std::optional<CurrencyAmounts> amounts = co_await Get();
    if (!amounts)
        throw std::runtime_error("The player's currencies could not be read");
    co_return std::move(*amounts);
}

CurrencyModel::CurrencyModel()
    : currencyDaoOnline(std::make_shared<CurrencyDaoOnline>()),
      currencyDaoOffline(std::make_shared<CurrencyDaoOffline>())
{
    currencyDaoOnline->OnInvalidateCache.Add(this, &CurrencyModel::CallInvalidateCache);
    currencyDaoOnline->OnRequestFailure.Add(this, &CurrencyModel::CallRequestFailure);
    currencyDaoOnline->OnUpdateCache.Add(this, &CurrencyModel::CallUpdateCache);
    currencyDaoOffline->OnInvalidateCache.Add(this, &CurrencyModel::CallInvalidateCache);
    currencyDaoOffline->OnRequestFailure.Add(this, &CurrencyModel::CallRequestFailure);
    // Allowed in a constructor because SwitchTo does not use shared_from_this, which would throw
    // before a shared pointer owns the model.
    SwitchToOnlineDao();
}

void CurrencyModel::Put(const std::string& requestMessage)
{
    currencyDao->Put(requestMessage);
}

Task<std::optional<CurrencyAmounts>> CurrencyModel::Get()
{
    return currencyDao->Get();
}

void CurrencyModel::InvalidateCache()
{
    currencyDao->InvalidateCache();
}

void CurrencyModel::SwitchToOfflineDao()
{
    SwitchTo(currencyDaoOffline);
}

void CurrencyModel::SwitchToOnlineDao()
{
    SwitchTo(currencyDaoOnline);
}

bool CurrencyModel::HasCachedAmounts() const
{
    // Asks the online store even while the offline one is active.
    return currencyDaoOnline->HasCachedAmounts();
}

void CurrencyModel::SwitchTo(std::shared_ptr<ICurrencyDao> dao)
{
    // The store is replaced before the signal goes out, so a handler that reads the currencies at
    // once gets them from the new one.
    currencyDao = std::move(dao);
    if (const auto dispatcher = GameServices::GetService<SignalDispatcher>())
        dispatcher->Dispatch(OnCurrencyModelDaoSignal());
}

void CurrencyModel::CallUpdateCache()
{
    OnUpdateCache.Raise(shared_from_this());
}

void CurrencyModel::CallInvalidateCache()
{
    OnInvalidateCache.Raise(shared_from_this());
}

void CurrencyModel::CallRequestFailure(const RequestFailureException& failure)
{
    OnRequestFailure.Raise(failure);
}

Task<> AnnounceSoftCurrency()
{
    const auto currencyModel = GameServices::GetService<CurrencyModel>();
    const auto dispatcher = GameServices::GetService<SignalDispatcher>();
    // The first attempt starts without a wait, as the delay is awaited only between attempts. The
    // loop ends by a successful dispatch or a BackendException.
    for (RetryDelay delay(1000);; co_await delay.Next()) {
        try {
            const CurrencyAmounts amounts = co_await currencyModel->Require();
            dispatcher->Dispatch(OnUpdateSoftCurrency{.currency = amounts.SoftCurrency});
            co_return;
        } catch (const BackendException&) {
            // An update or maintenance has sent the player to the router, which reads everything anew.
            co_return;
        } catch (const std::exception& error) {
            // Amounts that Require could not get end up here too, and lead to another attempt.
            Log::Error(error.what());
        }
    }
}

} // namespace Zarvex
