#pragma once

#include "modules/analytics/AnalyticsParameter.h"

namespace VNCore {

/// The part of the analytics hub that describes the player.
class IUserPropertyManager {
public:
    virtual ~IUserPropertyManager() = default;

    virtual void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
    /// The running total survives restarts.
    virtual void IncrementUserProperty(const std::string& propertyName, int increment) = 0;
};

/// Where events, screens and revenue are reported.
class IAnalytics : public IUserPropertyManager {
public:
    virtual void SetScreen(const std::string& screenName) = 0;
    virtual void LogPurchase(const std::string& purchaseID, float currencyAmount, const std::string& currencyCode,
                             bool isValid) = 0;
    virtual void SendEvent(const std::string& eventName, const AnalyticsParameters& eventParameters) = 0;
};

} // namespace VNCore
