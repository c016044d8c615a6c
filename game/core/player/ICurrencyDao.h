/*
 * Gives CurrencyModel one interface to both of its stores, with events by which a store reports
 * back without knowing the model.
 */
#pragma once

#include "game/core/backend/RequestErrors.h"
#include "game/core/player/CurrencyAmounts.h"

#include <optional>

namespace Zarvex::Networking {

/// A place that the player's currencies come from.
class ICurrencyDao {
public:
    virtual ~ICurrencyDao() = default;

    virtual void Put(const std::string& requestMessage) = 0;
    // None stands for amounts that could not be had; ICurrencyModel::Require turns it into an
    // exception.
    virtual Task<std::optional<CurrencyAmounts>> Get() = 0;
    virtual void InvalidateCache() = 0;

    Event<> OnUpdateCache;
    Event<> OnInvalidateCache;
    Event<const RequestFailureException&> OnRequestFailure;
};

} // namespace Zarvex::Networking
