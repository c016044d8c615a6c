/*
 * Passes analytics calls on to the Facebook, Firebase and AppsFlyer providers, in the order in
 * which the constructor adds them. Callers share one hub through Instance(), which hangs it on a
 * persistent scene object so that the engine's pause notices reach the providers too. Screens and
 * events are written to the log before the providers see them, while purchases first pass a filter
 * that can drop them.
 */
#include "modules/analytics/VNAnalytics.h"

#include "engine/core/RunState.h"
#include "framework/logging/VNDebug.h"
#include "framework/utilities/Utils.h"
#include "modules/VNApp.h"
#include "modules/analytics/AnalyticsSystems.h"

namespace VNCore {
namespace {

constexpr auto LogSource = "VNAnalytics";

/// Ties a hub to a scene object. Modules that still hold the hub can go on using it when the object is gone.
class HubHost : public Behaviour {
public:
    // Shared, so a module's own pointer keeps the hub alive after the host is destroyed. Such a
    // hub still sends events but gets no more pause notices.
    const std::shared_ptr<VNAnalytics> hub = std::make_shared<VNAnalytics>();

private:
    void OnApplicationPause(bool paused) override { hub->OnApplicationPause(paused); }
};

} // namespace

std::string AnalyticsParameter::ToString() const
{
    // The visitor formats whichever type the variant holds, so the key "city" with the value
    // "Reno" gives "city=Reno".
    return std::visit([this](const auto& value) { return FormatInvariant("{0}={1}", parameterKey, value); },
                      parameterValue);
}

std::shared_ptr<VNAnalytics> VNAnalytics::Instance()
{
    // The QPointer turns null when the host is destroyed, so the next call builds a new host with
    // a new hub.
    auto& host = RunState<QPointer<HubHost>>();
    if (!host) {
        const SceneObject object = SceneObject::Create("VNAnalytics");
        VNApp::InstanceManager()->DontDestroyOnLoad(object);
        host = object.Add<HubHost>();
    }
    return host->hub;
}

VNAnalytics::VNAnalytics()
{
    analyticsSystems.push_back(std::make_unique<VNAnalyticsFacebook>());
    analyticsSystems.push_back(std::make_unique<VNAnalyticsFirebase>());
    analyticsSystems.push_back(std::make_unique<VNAnalyticsAppsFlyer>());
    for (const auto& system : analyticsSystems)
        system->Initialize();
}

// Defined here because destroying the unique_ptr elements needs the complete IAnalyticsSystem,
// which the header only forward-declares.
VNAnalytics::~VNAnalytics() = default;

void VNAnalytics::SetScreen(const std::string& screenName)
{
    VNDebug::Log("SetScreen :: " + screenName, LogSource);
    for (const auto& system : analyticsSystems)
        system->SetScreen(screenName);
}

void VNAnalytics::SetUserProperty(const std::string& propertyName, const std::string& propertyValue)
{
    for (const auto& system : analyticsSystems)
        system->SetUserProperty(propertyName, propertyValue);
}

void VNAnalytics::IncrementUserProperty(const std::string& propertyName, int increment)
{
    for (const auto& system : analyticsSystems)
        system->IncrementUserProperty(propertyName, increment);
}

void VNAnalytics::LogPurchase(const std::string& purchaseID, float currencyAmount, const std::string& currencyCode,
                              bool isValid)
{
    if (!isValid || Utils::IsDevelopmentBuild())
        return;
    for (const auto& system : analyticsSystems)
        system->LogPurchase(purchaseID, currencyAmount, currencyCode);
}

void VNAnalytics::SendEvent(const std::string& eventName, const AnalyticsParameters& eventParameters)
{
    VNDebug::LogColor(CreateEventLogString(eventName, eventParameters), DebugCodeColor::ANALYTICS, LogSource);
    for (const auto& system : analyticsSystems)
        system->SendEvent(eventName, eventParameters);
}

void VNAnalytics::OnApplicationPause(bool pause)
{
    for (const auto& system : analyticsSystems)
        system->OnApplicationPause(pause);
}

std::string VNAnalytics::CreateEventLogString(const std::string& eventName, const AnalyticsParameters& eventParameters)
{
    std::string text = "[" + eventName + ":";
    for (const AnalyticsParameter& parameter : eventParameters)
        text += "\n    " + parameter.ToString() + ",";
    // Each parameter line ends in a comma, and the last one is dropped here. Without parameters
    // the last character is the colon, which has to stay: "idle" gives "[idle:]".
    if (!eventParameters.empty())
        text.pop_back();
    return text + "]";
}

std::string VNAnalytics::GenerateUniqueString()
{
    return Utils::GenerateUniqueString();
}

} // namespace VNCore
