#pragma once

#include "modules/analytics/IAnalytics.h"

#include <memory>

namespace VNCore {

class IAnalyticsSystem;

/// The analytics hub, which hands every call to each of its providers in order.
class VNAnalytics : public IAnalytics {
public:
    /// Created on first use, and anew after VNApp::Shutdown.
    static std::shared_ptr<VNAnalytics> Instance();

    VNAnalytics();
    ~VNAnalytics() override;

    void SetScreen(const std::string& screenName) override;
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void IncrementUserProperty(const std::string& propertyName, int increment) override;
    /// Reports nothing for a purchase that is not valid, or in a development build.
    void LogPurchase(const std::string& purchaseID, float currencyAmount, const std::string& currencyCode,
                     bool isValid) override;
    void SendEvent(const std::string& eventName, const AnalyticsParameters& eventParameters) override;
    void OnApplicationPause(bool pause);

    static std::string CreateEventLogString(const std::string& eventName, const AnalyticsParameters& eventParameters);
    /// The device's id, the local time and ten random characters.
    static std::string GenerateUniqueString();

private:
    std::vector<std::unique_ptr<IAnalyticsSystem>> analyticsSystems;
};

/// Base of an event that is a type of its own: its constructor adds the parameters, and its creator submits it.
class VNAnalyticsEvent {
public:
    virtual ~VNAnalyticsEvent() = default;

    virtual std::string EventName() const = 0;
    void Submit() const { VNAnalytics::Instance()->SendEvent(EventName(), eventParameters); }
    std::string ToString() const { return VNAnalytics::CreateEventLogString(EventName(), eventParameters); }

    template <class Value>
    void AddParameter(std::string key, Value value)
    {
        eventParameters.emplace_back(std::move(key), std::move(value));
    }

protected:
    explicit VNAnalyticsEvent(int paramCount) { eventParameters.reserve(std::size_t(paramCount)); }

private:
    AnalyticsParameters eventParameters;
};

} // namespace VNCore
