#pragma once

#include "framework/logging/LogRecord.h"

#include <vector>

/// Echoes log records to the engine's console, keeps the latest and sends them on. Safe on any thread.
namespace VNCore::LogManagement {

LogRecord CreateLog(std::string_view source, std::string_view message, LogLevel level = LogLevel::Verbose,
                    SourceTypes srcType = SourceTypes::Undefined);

/// Echoes the record and adds it, whatever the filters say. A crash report of an error starts at the caller of
/// these, or of the error levels' own below (see LoggingCall).
[[gnu::noinline]] void Log(const LogRecord& record);
[[gnu::noinline]] void Log(std::string_view source, std::string_view message, LogLevel level,
                           SourceTypes srcType = SourceTypes::Undefined);
[[gnu::noinline]] void LogColor(std::string_view source, std::string_view message, std::string_view color,
                                LogLevel level = LogLevel::Verbose, SourceTypes srcType = SourceTypes::Undefined);
/// One for each level, from `Verbose` up.
void Log(std::string_view source, std::string_view message, SourceTypes srcType = SourceTypes::Undefined);
void LogInfo(std::string_view source, std::string_view message, SourceTypes srcType = SourceTypes::Undefined);
void LogWarning(std::string_view source, std::string_view message, SourceTypes srcType = SourceTypes::Undefined);
[[gnu::noinline]] void LogError(std::string_view source, std::string_view message,
                                SourceTypes srcType = SourceTypes::Undefined);
[[gnu::noinline]] void LogCritical(std::string_view source, std::string_view message,
                                   SourceTypes srcType = SourceTypes::Undefined);

/// Adds the record to the history, and posts it while remote logging is on.
void AddLog(const LogRecord& record);

/// Starts the history and the capture of the engine's log. The first record does so by itself.
void InitVNCoreLogs();
void ResetLogs();

/// The last records that pass the filters, oldest first.
std::vector<LogRecord> GetVisibleRecords(int count);
/// The same as rendered lines.
std::vector<std::string> GetLogHistory(int count);
int GetLogHistoryCount();

} // namespace VNCore::LogManagement
