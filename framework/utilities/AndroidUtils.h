#pragma once

#include "platform/startup/StartupSdks.h"

/// Reaches the activity that runs the app.
namespace VNCore::AndroidUtils {

inline Platform::AppActivity& GetCurrentActivity()
{
    return Platform::Sdk<Platform::AppActivity>();
}

/// The activity is also the context that plug-ins ask for.
inline Platform::AppActivity& GetApplicationContext()
{
    return GetCurrentActivity();
}

inline Platform::AppActivity::Intent GetIntentFromActivity(const Platform::AppActivity& activity)
{
    return activity.GetIntent();
}

inline std::map<std::string, std::string> GetExtrasFromIntent(const Platform::AppActivity::Intent& intent)
{
    return intent.extras;
}

} // namespace VNCore::AndroidUtils
