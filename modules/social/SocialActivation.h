#pragma once

#include "platform/analytics/AnalyticsSdk.h"
#include "platform/social/SocialSdk.h"

namespace VNCore {

/// Tells the social network that the app is in use, as soon as its SDK is initialised.
inline Engine::Task<> ActivateSocialApp()
{
    co_await Platform::Sdk<Platform::SocialSdk>().Init();
    Platform::Sdk<Platform::AppEventsSdk>().ActivateApp();
}

} // namespace VNCore
