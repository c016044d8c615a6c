#pragma once

#include "modules/analytics/AnalyticsParameter.h"

#include <map>

namespace VNCore {

/// One provider of the analytics hub. It ignores whatever it does not override.
class IAnalyticsSystem {
public:
    virtual ~IAnalyticsSystem() = default;

    virtual void Initialize() {}
    virtual void SendEvent(const std::string& /*eventType*/, const AnalyticsParameters& /*parameters*/) {}
    virtual void SendTextEvent(const std::string& /*eventType*/, const std::map<std::string, std::string>& /*texts*/) {}
    virtual void SetUserProperty(const std::string& /*propertyName*/, const std::string& /*propertyValue*/) {}
    virtual void SetScreen(const std::string& /*screenName*/) {}
    virtual void LogPurchase(const std::string& /*productID*/, float /*currencyAmount*/,
                             const std::string& /*currencyCode*/)
    {
    }
    virtual void IncrementUserProperty(const std::string& /*propertyName*/, int /*increment*/) {}
    virtual void OnApplicationPause(bool /*pause*/) {}
};

/// Reports events and revenue as the social network's app events.
class VNAnalyticsFacebook : public IAnalyticsSystem {
public:
    void Initialize() override;
    void SendEvent(const std::string& eventType, const AnalyticsParameters& parameters) override;
    void SendTextEvent(const std::string& eventType, const std::map<std::string, std::string>& texts) override;
    void LogPurchase(const std::string& productID, float currencyAmount, const std::string& currencyCode) override;

private:
    void LogAppEvent(const std::string& eventType) const;

    std::map<std::string, std::variant<std::string, double>> eventParameters;
};

/// Reports events, screens and user properties to the analytics service, and the properties to the crash reporter too.
class VNAnalyticsFirebase : public IAnalyticsSystem {
public:
    void Initialize() override;
    void SendEvent(const std::string& eventType, const AnalyticsParameters& parameters) override;
    void SendTextEvent(const std::string& eventType, const std::map<std::string, std::string>& texts) override;
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void SetScreen(const std::string& screenName) override;
    void IncrementUserProperty(const std::string& propertyName, int increment) override;

private:
    template <class Tolerated>
    void LogEvent(const std::string& eventType) const;

    std::vector<std::pair<std::string, std::variant<std::string, double>>> eventParameters;
};

/// Reports revenue to the attribution service, which AppTracker starts.
class VNAnalyticsAppsFlyer : public IAnalyticsSystem {
public:
    void LogPurchase(const std::string& productID, float currencyAmount, const std::string& currencyCode) override;
};

} // namespace VNCore
