#pragma once

#include "platform/Sdk.h"

#include <map>

namespace Platform {

/// The check that the outside services' native parts are present, which comes before any use of them.
class DependencyCheck {
public:
    enum class LogLevel { Verbose, Assert };

    static constexpr std::string_view Available = "Available";

    virtual ~DependencyCheck() = default;

    /// Yields `Available`, or the name of what is wrong.
    virtual Task<std::string> CheckAndFixDependencies() = 0;
    virtual void SetLogLevel(LogLevel level) = 0;
};

/// The system's handle on the running app.
class AppActivity {
public:
    /// The request with which the system opened the app.
    struct Intent {
        std::map<std::string, std::string> extras;
    };

    virtual ~AppActivity() = default;

    virtual Intent GetIntent() const = 0;
};

/// Their stand-ins answer with the settings "device.dependencyStatus" and "device.launchExtras".
void InstallStartupStandIns();

} // namespace Platform
