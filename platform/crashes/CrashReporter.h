#pragma once

#include "platform/Sdk.h"

#include <cstdint>

namespace Platform {

/// The service that collects crashes and non-fatal errors.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// Goes with every later report.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    /// Files a non-fatal error. Every report of one fault, and of no other, carries the same `fault`.
    virtual void LogException(const std::string& message, const std::string& stack, const std::string& fault) = 0;
    /// How often a fault filed earlier has struck by now in this run, its first time included.
    virtual void LogRepeats(const std::string& fault, std::int64_t count) = 0;
    /// Ends the process as a native crash does, to try out the reporting.
    virtual void ForceCrash() = 0;
};

} // namespace Platform
