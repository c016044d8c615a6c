#pragma once

#include "ads/mediation/ordering/NetworkQueueGenerator.h"

namespace VNCore::Ads::Mediation::Ordering {

/// Keeps the order of networks that was last drawn for each location.
class INetworkQueueManager {
public:
    virtual ~INetworkQueueManager() = default;

    virtual void Init(const LocationConfigs& locationConfig) = 0;
    virtual NetworkQueue GetNewQueue(const AdLocation& adLocation) = 0;
    /// Draws only when the location has no order yet.
    virtual NetworkQueue GetCurrentQueue(const AdLocation& adLocation) = 0;
};

} // namespace VNCore::Ads::Mediation::Ordering
