#include "platform/startup/StartupSdks.h"

#include "engine/core/Log.h"
#include "engine/device/Settings.h"

namespace Platform {
namespace {

class LocalDependencyCheck final : public DependencyCheck {
    Task<std::string> CheckAndFixDependencies() override
    {
        co_await NextFrame();
        co_return Settings::Get("device.dependencyStatus", std::string(Available));
    }

    /// The stand-ins have no log of their own, so the level chosen is only told.
    void SetLogLevel(LogLevel level) override
    {
        Log::Info("[Dependency check] log level {}", level == LogLevel::Verbose ? "Verbose" : "Assert");
    }
};

class LocalActivity final : public AppActivity {
    Intent GetIntent() const override { return {Settings::Get("device.launchExtras", Intent().extras)}; }
};

} // namespace

void InstallStartupStandIns()
{
    Install<DependencyCheck>(std::make_shared<LocalDependencyCheck>());
    Install<AppActivity>(std::make_shared<LocalActivity>());
}

} // namespace Platform
