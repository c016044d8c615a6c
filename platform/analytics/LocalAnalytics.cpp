/*
 * Writes analytics calls to a local journal instead of sending them anywhere. Each of the three
 * services turns a call into a type and its details, and Record adds the time and the service and
 * appends the line. Only the first service has a switch for collecting.
 */
#include "platform/analytics/LocalAnalytics.h"

#include "engine/device/Device.h"
#include "platform/StandInSupport.h"
#include "platform/analytics/AnalyticsSdk.h"

namespace Platform {
namespace {

void Record(std::string_view service, std::string_view type, const Json& details = Json::object())
{
    // The details are merged last and would overwrite a field of the same name, so they must not
    // use "time", "service" or "type".
    Json line{{"time", StandIn::NowInMilliseconds()}, {"service", service}, {"type", type}};
    line.update(details);
    StandIn::Append(AnalyticsJournal(), line);
}

// Serves lists and maps alike. Converting each value to EventValue first lets plain strings take
// the same path as variants, and the visit then yields JSON text or a number. Of two parameters
// with one name, the later wins.
template <class Parameters>
Json EventOf(const std::string& name, const Parameters& parameters)
{
    // Starting from an object makes an event without parameters carry {} and not null.
    Json values = Json::object();
    for (const auto& [key, value] : parameters)
        values[key] = std::visit([](const auto& held) { return Json(held); }, EventValue(value));
    return {{"name", name}, {"parameters", values}};
}

class LocalAnalytics : public AnalyticsSdk {
    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }

    void LogEvent(const std::string& name, const Parameters& parameters) override
    {
        Collect("event", EventOf(name, parameters));
    }

    void SetUserProperty(const std::string& name, const std::string& value) override
    {
        Collect("userProperty", {{"name", name}, {"value", value}});
    }

    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override
    {
        Collect("screen", {{"name", screenName}, {"class", screenClass}});
    }

    void Collect(std::string_view type, const Json& details) const
    {
        if (isCollecting)
            Record("analytics", type, details);
    }

    // Off until SetCollectionEnabled(true); what is logged before that is dropped, not kept for
    // later.
    bool isCollecting = false;
};

class LocalAppEvents : public AppEventsSdk {
    void ActivateApp() override { Record("appEvents", "activation"); }

    void LogAppEvent(const std::string& name, const Parameters& parameters) override
    {
        Record("appEvents", "event", EventOf(name, parameters));
    }

    void LogPurchase(float amount, const std::string& currencyCode) override
    {
        Record("appEvents", "purchase", {{"amount", amount}, {"currency", currencyCode}});
    }
};

/// It has no account to check the keys against and no campaign to report, and keeps the keys out of the journal.
class LocalAttribution : public AttributionSdk {
    void SetIsDebug(bool isDebug) override { start["debug"] = isDebug; }
    void SetDeveloperKey(const std::string&) override {}
    void SetAppId(const std::string& appId) override { start["appId"] = appId; }
    void Init(const std::string&) override { Record("attribution", "start", start); }
    void LoadConversionData(const std::string&) override {}
    void SetPushProjectNumber(const std::string&) override {}

    void TrackRichEvent(const std::string& name, const std::map<std::string, std::string>& values) override
    {
        Record("attribution", "event", EventOf(name, values));
    }

    // Gathers the debug flag and the app id until Init writes them, so both have to be set before
    // Init to appear in its line.
    Json start = Json::object();
};

} // namespace

void InstallLocalAnalytics()
{
    Install<AnalyticsSdk>(std::make_shared<LocalAnalytics>());
    Install<AppEventsSdk>(std::make_shared<LocalAppEvents>());
    Install<AttributionSdk>(std::make_shared<LocalAttribution>());
}

std::filesystem::path AnalyticsJournal()
{
    return Device::DataFolder() / "analytics.jsonl";
}

} // namespace Platform
