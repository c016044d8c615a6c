/*
 * Writes the build string and one remote value to the label on Awake, then again when the delay
 * ends.
 */
#include "modules/devtools/BuildInfoUI.h"

#include "framework/app/BuildConfig.h"
#include "framework/timers/VNTimer.h"
#include "framework/utilities/Extensions.h"
#include "modules/VNApp.h"
#include "modules/remoteconfig/IRemoteConfig.h"

namespace VNCore {

std::string BuildInfoUI::GetVersionText()
{
    const auto remoteConfig = VNApp::RemoteConfig();
    if (!remoteConfig)
        return {};
    return FormatInvariant("{0} | {1}", BuildConfig::Get().buildString, remoteConfig->GetValue("remoteStringTeste"));
}

void BuildInfoUI::SetVerboseMode(bool verbose)
{
    // The text is the same in either mode; the flag only decides in Awake whether a second refresh
    // is scheduled.
    verboseMode = verbose;
    Extensions::ThrowIfNull(Get<Label>(), "text")->SetText(GetVersionText());
}

void BuildInfoUI::Awake()
{
    SetVerboseMode(verboseMode);
    // A timeout of 0 or less leaves the first text standing.
    if (verboseMode && verboseTimeout > 0)
        VNTimer::RunWithDelay(verboseTimeout, Guard([this] { TimeOutVerbose(); }));
    Object().Parent().KeepAcrossLoads();
}

} // namespace VNCore
