/*
 * Declares what the game needs from three tracking services, each an interface that a real SDK or
 * a local replacement can implement. Errors of the first service share one base, so catching
 * AnalyticsError also catches the use of a service that is not ready.
 */
#pragma once

#include "platform/Sdk.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

using EventValue = std::variant<std::string, double>;

/// A failure of the analytics service's own kind.
struct AnalyticsError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The analytics service was used before it was ready.
struct AnalyticsNotInitialized : AnalyticsError {
    using AnalyticsError::AnalyticsError;
};

/// The analytics service.
class AnalyticsSdk {
public:
    using Parameters = std::vector<std::pair<std::string, EventValue>>;

    virtual ~AnalyticsSdk() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    // The parameters are a list: they keep the caller's order, and nothing stops a name from
    // appearing twice.
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) = 0;
};

/// The social network's own analytics.
class AppEventsSdk {
public:
    using Parameters = std::map<std::string, EventValue>;

    virtual ~AppEventsSdk() = default;

    virtual void ActivateApp() = 0;
    // Here the parameters are a map, sorted by name and with each name once.
    virtual void LogAppEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currencyCode) = 0;
};

/// The service that attributes installs and revenue.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    virtual void Init(const std::string& key) = 0;
    virtual void LoadConversionData(const std::string& receiverName) = 0;
    virtual void SetPushProjectNumber(const std::string& number) = 0;
    // Values are text only, so a caller has to format numbers itself, unlike in the two event
    // calls above.
    virtual void TrackRichEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

} // namespace Platform
