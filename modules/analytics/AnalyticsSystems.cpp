/*
 * Passes events, purchases and user properties on to the platform's SDKs. The Facebook and
 * Firebase classes first replace the contents of their member eventParameters and then call a
 * private logger that sends it, so on one object a send has to finish before the next begins.
 * Those loggers turn the exceptions they catch into log lines, whereas purchases, screens and user
 * properties are sent without such a catch.
 */
#include "modules/analytics/AnalyticsSystems.h"

#include "engine/device/Preferences.h"
#include "framework/logging/VNDebug.h"
#include "modules/social/SocialActivation.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/crashes/CrashReporter.h"

namespace VNCore {

using Platform::Sdk;

constexpr auto PROPERTY_PREFIX = "user_property_";

void VNAnalyticsFacebook::Initialize()
{
    ActivateSocialApp();
}

void VNAnalyticsFacebook::SendEvent(const std::string& eventType, const AnalyticsParameters& parameters)
{
    eventParameters.clear();
    // A key that occurs twice keeps its last value, since this is a map; the Firebase list keeps
    // both entries in order.
    for (const AnalyticsParameter& parameter : parameters)
        eventParameters[parameter.parameterKey] = parameter.parameterValue;
    LogAppEvent(eventType);
}

void VNAnalyticsFacebook::SendTextEvent(const std::string& eventType, const std::map<std::string, std::string>& texts)
{
    eventParameters = {texts.begin(), texts.end()};
    LogAppEvent(eventType);
}

void VNAnalyticsFacebook::LogPurchase(const std::string&, float currencyAmount, const std::string& currencyCode)
{
    Sdk<Platform::AppEventsSdk>().LogPurchase(currencyAmount, currencyCode);
}

void VNAnalyticsFacebook::LogAppEvent(const std::string& eventType) const
{
    try {
        Sdk<Platform::AppEventsSdk>().LogAppEvent(eventType, eventParameters);
    } catch (const std::exception& error) {
        VNDebug::LogWarning(fmt::format("LogAppEvent failed: {}", error.what()), "VNAnalyticsFacebook");
    }
}

void VNAnalyticsFirebase::Initialize()
{
    Sdk<Platform::AnalyticsSdk>().SetCollectionEnabled(true);
}

// The calling method names the exception type that ends as a log line; an exception of an
// unrelated type goes on to the caller.
template <class Tolerated>
void VNAnalyticsFirebase::LogEvent(const std::string& eventType) const
{
    try {
        Sdk<Platform::AnalyticsSdk>().LogEvent(eventType, eventParameters);
    } catch (const Tolerated& error) {
        VNDebug::LogError(error.what());
    }
}

void VNAnalyticsFirebase::SendEvent(const std::string& eventType, const AnalyticsParameters& parameters)
{
    eventParameters.clear();
    for (const AnalyticsParameter& parameter : parameters)
        eventParameters.emplace_back(parameter.parameterKey, parameter.parameterValue);
    LogEvent<Platform::AnalyticsError>(eventType);
}

void VNAnalyticsFirebase::SendTextEvent(const std::string& eventType, const std::map<std::string, std::string>& texts)
{
    eventParameters.assign(texts.begin(), texts.end());
    LogEvent<Platform::AnalyticsNotInitialized>(eventType);
}

void VNAnalyticsFirebase::SetUserProperty(const std::string& propertyName, const std::string& propertyValue)
{
    VNDebug::Log(fmt::format("Setting user property {0} to {1}", propertyName, propertyValue), "VNAnalyticsFirebase");
    Sdk<Platform::AnalyticsSdk>().SetUserProperty(propertyName, propertyValue);
    Sdk<Platform::CrashReporter>().SetCustomKey(propertyName, propertyValue);
}

void VNAnalyticsFirebase::SetScreen(const std::string& screenName)
{
    Sdk<Platform::AnalyticsSdk>().SetCurrentScreen(Scenes::NameOf(Scenes::Main()), screenName);
}

void VNAnalyticsFirebase::IncrementUserProperty(const std::string& propertyName, int increment)
{
    // The prefix is for the stored total alone, and the SDKs get the bare name. With 4 stored and
    // an increment of 3, 7 is saved and sent as "7".
    const std::string key = PROPERTY_PREFIX + propertyName;
    // Adding in 64 bits keeps a sum beyond the int range from being undefined; the cast then wraps
    // it, so 2147483647 + 1 becomes -2147483648.
    const int total = int(std::int64_t(Preferences::GetInt(key)) + increment);
    // Saved before it is sent, so the new total is kept even if an SDK call throws.
    Preferences::SetInt(key, total);
    SetUserProperty(propertyName, std::to_string(total));
}

void VNAnalyticsAppsFlyer::LogPurchase(const std::string& productID, float currencyAmount,
                                       const std::string& currencyCode)
{
    // The product ID fills both content fields, and the amount travels as text.
    Sdk<Platform::AttributionSdk>().TrackRichEvent("af_purchase", {{"af_revenue", ToInvariantString(currencyAmount)},
                                                                   {"af_content_type", productID},
                                                                   {"af_content_id", productID},
                                                                   {"af_currency", currencyCode}});
}

} // namespace VNCore
