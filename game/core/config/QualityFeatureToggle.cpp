/*
 * Reads the remote switch as text and counts it as on wherever that text contains lowercase
 * "true", so "True" leaves it off.
 */
#include "game/core/config/QualityFeatureToggle.h"

#include "modules/VNApp.h"
#include "modules/remoteconfig/IRemoteConfig.h"

namespace Zarvex {

bool QualityFeatureToggle::IsQualityTestActive()
{
    return VNApp::RemoteConfig()->GetValue("ABTest_Quality").find("true") != std::string::npos;
}

} // namespace Zarvex
