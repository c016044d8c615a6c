#include "framework/app/VNFirebase.h"

#include "framework/logging/VNDebug.h"
#include "framework/utilities/Utils.h"
#include "platform/startup/StartupSdks.h"

namespace VNCore::VNFirebase {
namespace {

struct Dependencies {
    bool areResolved = false;
};

} // namespace

Task<> CheckFirebaseDependencies()
{
    using Check = Platform::DependencyCheck;
    if (FirebaseDependenciesResolved()) {
        VNDebug::Log("[VNFirebase] Dependencies already resolved");
        co_return;
    }

    VNDebug::Log("[VNFirebase] Checking and Fixing dependecies ...");
    const std::string status = co_await Platform::Sdk<Check>().CheckAndFixDependencies();
    if (status != Check::Available) {
        VNDebug::LogError("Could not resolve all Firebase dependencies. Dependency Status: " + status);
        co_return;
    }

    VNDebug::Log("[VNFirebase] All Firebase dependencies resolved.");
    Platform::Sdk<Check>().SetLogLevel(Utils::IsDevelopmentBuild() ? Check::LogLevel::Verbose
                                                                   : Check::LogLevel::Assert);
    RunState<Dependencies>().areResolved = true;
}

bool FirebaseDependenciesResolved()
{
    return RunState<Dependencies>().areResolved;
}

} // namespace VNCore::VNFirebase
