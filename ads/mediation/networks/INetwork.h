#pragma once

#include "ads/mediation/AdLocation.h"
#include "ads/mediation/AdsNamespaces.h"
#include "ads/mediation/NetworkId.h"

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace VNCore::Ads {

using AdLocations = std::set<AdLocation>;

/// Where something happened to an ad.
struct AdEventArgs {
    AdLocation Location;
};

/// A network has gained or lost its ad for a location.
struct AvailabilityChangedEventArgs {
    AdLocation Location;
    bool Available;
};

/// A failed show, with the network's own code for the failure if it has one.
class AdNetworkException : public std::runtime_error {
public:
    explicit AdNetworkException(std::string errorCode, const std::string& errorMessage = {})
        : std::runtime_error(errorMessage), ErrorCode(std::move(errorCode))
    {
    }

    std::string ErrorCode;
};

namespace Networks {

/// The full-screen ads of one type from one network instance. Everything happens on the main thread.
class INetwork {
public:
    virtual ~INetwork() = default;

    virtual NetworkId NetworkInstanceId() const = 0;
    /// Settles when the load ends, or never. Only AdAvailabilityChanged makes the ad available.
    virtual Task<> PrepareAd(const AdLocation& location) = 0;
    /// Succeeds when the show counts towards the caps, and fails when there was none.
    virtual Task<> ShowAd(const AdLocation& location) = 0;
    /// The locations that lost their ad to a show at this one. All were reported unavailable before the show ended.
    virtual AdLocations GetAffectedLocations(const AdLocation& location) const = 0;

    Event<const AvailabilityChangedEventArgs&> AdAvailabilityChanged;
    Event<> AdOpened;
    Event<> AdStarted;
    Event<const AdEventArgs&> AdEnded;
    Event<const AdEventArgs&> AdClosed;
    Event<> AdClicked;
};

} // namespace Networks

/// A network whose show ends when the task of ShowAd settles.
class IInterstitialNetwork : public virtual INetwork {};

namespace Rewarded {

/// A network whose show ends with AdClosed, or with the failure of ShowAd's task.
class IRewardedNetwork : public virtual INetwork {
public:
    /// Counts only before AdClosed.
    Event<const AdEventArgs&> AdRewarded;
};

} // namespace Rewarded

/// Owns the handlers that last for one show.
struct ShowListener : Owner {};

template <class Network>
using NetworkList = std::vector<std::shared_ptr<Network>>;

/// Starts a load or a show. An operation that throws counts as one whose task has failed.
template <class Network, class Operation, class... Args>
Task<> Ask(Network& network, Operation operation, const Args&... args)
{
    try {
        return (network.*operation)(args...);
    } catch (...) {
        return Promise<>::Rejected(std::current_exception());
    }
}

/// The error of two wrappers of one ad type that share an id.
inline std::invalid_argument DuplicateNetwork(const NetworkId& id)
{
    return std::invalid_argument(fmt::format("Two networks of one ad type have the id {}", id));
}

} // namespace VNCore::Ads
