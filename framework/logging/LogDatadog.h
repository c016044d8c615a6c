#pragma once

#include "engine/net/Http.h"
#include "framework/logging/LogRecord.h"

namespace VNCore {

/// One log record as the remote log intake takes it.
struct LogDatadog {
    LogDatadog(const LogRecord& log, std::string guid);

    std::string CreateDatadogLogJson() const;
    HttpRequest CreateHttpLogMessage() const;
    /// True when the intake answers 200. There is no retry.
    Task<bool> PublishLog() const;

    std::string ddsource = "VNLogs";
    std::string host;
    std::string service;
    std::string status;
    std::string message;
};

} // namespace VNCore
