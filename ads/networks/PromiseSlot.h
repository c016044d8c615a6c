#pragma once

#include "ads/networks/NetworkNamespaces.h"

namespace VNCore::Ads {

/// The promise of a load or show that waits for an SDK's callback. Settling an empty slot does nothing.
class PromiseSlot {
public:
    bool IsPending() const { return promise.has_value(); }

    /// Comes before the call to the SDK, which may answer at once. An earlier promise never settles.
    Task<> Renew() { return promise.emplace(); }
    Task<> Pending() const { return promise.value(); }

    // The slot is emptied first, since whoever waits may fill it again.

    void Resolve()
    {
        if (const auto taken = std::exchange(promise, std::nullopt))
            taken->Resolve();
    }

    template <class Error>
    void Reject(Error error)
    {
        if (const auto taken = std::exchange(promise, std::nullopt))
            taken->Reject(std::move(error));
    }

private:
    std::optional<Promise<>> promise;
};

} // namespace VNCore::Ads
