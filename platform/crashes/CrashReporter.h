#pragma once

#include "platform/Sdk.h"

namespace Platform {

/// The service that collects crashes and non-fatal errors.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// Goes with every later report.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void LogException(const std::string& message, const std::string& stack) = 0;
    /// Ends the process as a native crash does, to try out the reporting.
    virtual void ForceCrash() = 0;
};

} // namespace Platform
