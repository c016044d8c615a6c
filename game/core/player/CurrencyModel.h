#pragma once

#include "game/core/backend/RequestErrors.h"
#include "game/core/player/CurrencyAmounts.h"

#include <optional>

namespace Zarvex {
namespace Onboarding::Networking {
class CurrencyDaoOffline;
}
namespace Networking {
class ICurrencyDao;
}

class CurrencyDaoOnline;
class CurrencyModel;

/// The currencies come from another store now.
struct OnCurrencyModelDaoSignal : Signal {};

/// Tells the displays how much money to show.
struct OnUpdateSoftCurrency : Signal {
    int currency = 0;
};

/// The player's currencies, from the backend or, during the tutorial, from memory.
class ICurrencyModel {
public:
    virtual ~ICurrencyModel() = default;

    /// Takes the currencies from the text of a backend answer.
    virtual void Put(const std::string& requestMessage) = 0;
    /// None when they could not be read.
    virtual Task<std::optional<CurrencyAmounts>> Get() = 0;
    virtual void InvalidateCache() = 0;
    virtual void SwitchToOfflineDao() = 0;
    virtual void SwitchToOnlineDao() = 0;

    /// Whether the backend's amounts are at hand.
    virtual bool HasCachedAmounts() const = 0;
    /// Like Get, but fails with an ordinary error where that yields none.
    Task<CurrencyAmounts> Require();

    /// Also raised after a failed read. A handler that calls Get checks HasCachedAmounts first, or it reads for ever.
    Event<std::shared_ptr<CurrencyModel>> OnUpdateCache;
    Event<std::shared_ptr<CurrencyModel>> OnInvalidateCache;
    Event<const RequestFailureException&> OnRequestFailure;
};

/// Hands every call to the active one of its two stores; registered under its own type.
class CurrencyModel final : public ICurrencyModel, public Owner, public std::enable_shared_from_this<CurrencyModel> {
public:
    CurrencyModel();

    void Put(const std::string& requestMessage) override;
    Task<std::optional<CurrencyAmounts>> Get() override;
    void InvalidateCache() override;
    void SwitchToOfflineDao() override;
    void SwitchToOnlineDao() override;
    bool HasCachedAmounts() const override;

private:
    void SwitchTo(std::shared_ptr<ICurrencyDao> dao);
    void CallUpdateCache();
    void CallInvalidateCache();
    void CallRequestFailure(const RequestFailureException& failure);

    std::shared_ptr<CurrencyDaoOnline> currencyDaoOnline;
    std::shared_ptr<CurrencyDaoOffline> currencyDaoOffline;
    std::shared_ptr<ICurrencyDao> currencyDao;
};

/// Sends OnUpdateSoftCurrency as soon as the currencies can be read, so that no display keeps an old amount.
Task<> AnnounceSoftCurrency();

} // namespace Zarvex
