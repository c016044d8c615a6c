#pragma once

#include "framework/logging/LogRecord.h"
#include "framework/text/Format.h"

#include <vector>

/// The front through which everything logs. A message is never a format: build it with FormatInvariant or fmt.
namespace VNCore::VNDebug {

/// A `Verbose` record.
void Log(std::string_view str, std::string_view source = {}, SourceTypes srcType = SourceTypes::Undefined);
void LogColor(std::string_view str, std::string_view hexColor, std::string_view source = {},
              SourceTypes srcType = SourceTypes::Undefined);
void LogInfo(std::string_view str, std::string_view source = {}, SourceTypes srcType = SourceTypes::Undefined);
void LogWarning(std::string_view str, std::string_view source = {}, SourceTypes srcType = SourceTypes::Undefined);
// A crash report starts at the caller of these (see LoggingCall).
[[gnu::noinline]] void LogError(std::string_view str, std::string_view source = {},
                                SourceTypes srcType = SourceTypes::Undefined);
[[gnu::noinline]] void LogCritical(std::string_view str, std::string_view source = {},
                                   SourceTypes srcType = SourceTypes::Undefined);
/// Logs an error when the condition is false.
[[gnu::noinline]] void Assert(bool condition, std::string_view str = "Assertion Failed!", std::string_view source = {},
                              SourceTypes srcType = SourceTypes::Undefined);

/// Whether the build asks for debug logs.
bool IsDebug();

/// With debug logs on, joins the values into one `Verbose` record.
template <class... Values>
void LogValues(const Values&... values)
{
    if (IsDebug())
        Log((std::string() + ... + ToInvariantString(values)));
}

void ClearLogHistory();
std::vector<std::string> GetLogHistory(int count);

/// From now on every logged error goes to the crash reporter.
void RegisterLogHandler();
/// Raised, once the handler is registered, for every error, and with debug logs on for every message.
Event<>& RefreshRequested();
/// Reports a non-fatal error, without the logging functions' own frames.
void RecordCustomException(const std::string& str, std::string_view stack);

} // namespace VNCore::VNDebug
