#include "game/core/player/CurrencyDaoOnline.h"

#include "engine/core/JsonFields.h"
#include "game/core/backend/GameApiClient.h"
#include "game/core/backend/PerseveringRequestTask.h"

namespace Zarvex {

void CurrencyDaoOnline::Put(const std::string& requestMessage)
{
    lastAppliedRead = ++readCount;
    currentAmountsCache = ParseCurrencies(requestMessage);
    AnnounceUpdate();
}

Task<std::optional<CurrencyAmounts>> CurrencyDaoOnline::Get()
{
    if (currentAmountsCache)
        co_return currentAmountsCache;

    try {
        // A slow answer that comes in after that of a later read, or of a Put, would put back amounts that those
        // have moved past. One to a read that left before the cache was emptied may not hold the change that emptied
        // it, such as a claim: unless a later read has filled the cache meanwhile, it is read again.
        for (;;) {
            const int read = ++readCount;
            std::optional<CurrencyAmounts> amounts = co_await PerseveringRequestTask::Fetch(GetCurrenciesFromServer);
            const bool leftBeforeAChange = read <= invalidatedAtRead;
            if (!leftBeforeAChange && read > lastAppliedRead) {
                lastAppliedRead = read;
                currentAmountsCache = std::move(amounts);
            }
            if (!leftBeforeAChange || currentAmountsCache)
                break;
        }
    } catch (const RequestFailureException& failure) {
        OnRequestFailure.Raise(failure);
    }
    AnnounceUpdate();
    co_return currentAmountsCache;
}

void CurrencyDaoOnline::InvalidateCache()
{
    invalidatedAtRead = readCount;
    currentAmountsCache.reset();
    OnInvalidateCache.Raise();
}

std::optional<CurrencyAmounts> CurrencyDaoOnline::ParseCurrencies(const std::string& requestMessage)
{
    const std::optional<Json> record = ParseJson(requestMessage);
    if (!record) {
        Log::Error("Could not parse profile json");
        return std::nullopt;
    }

    try {
        if (const Json& currencies = Engine::JsonFields::Member(*record, "currencies"); !currencies.is_null())
            return CurrencyAmounts(SerializedCurrencies::FromJson(currencies));
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
    }
    Log::Error("Could not parse storage json");
    return std::nullopt;
}

Task<std::optional<CurrencyAmounts>> CurrencyDaoOnline::GetCurrenciesFromServer()
{
    co_return ParseCurrencies(co_await GameServices::GetService<GameApiClient>()->GetProfile());
}

void CurrencyDaoOnline::AnnounceUpdate()
{
    RunLogged([this] { OnUpdateCache.Raise(); });
}

} // namespace Zarvex
