/*
 * Sets up the attribution SDK from the build's configuration when the scene object starts: debug
 * flag, keys and app id go in before Init, and conversion data is requested after it.
 */
#include "modules/appevents/AppTracker.h"

#include "framework/app/BuildConfig.h"
#include "framework/utilities/Utils.h"
#include "platform/analytics/AnalyticsSdk.h"

namespace VNCore {

void AppTracker::Start()
{
    const BuildConfig& build = BuildConfig::Get();
    auto& attribution = Platform::Sdk<Platform::AttributionSdk>();
    attribution.SetIsDebug(isDebug);
    attribution.SetDeveloperKey(build.appsFlyerKey);
    attribution.SetAppId(Utils::AppIdentifier());
    attribution.Init(build.appsFlyerKey);
    attribution.LoadConversionData("AppTracker");
    attribution.SetPushProjectNumber(build.gcmNumber);
}

} // namespace VNCore
