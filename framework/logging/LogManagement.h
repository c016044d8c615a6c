#pragma once

#include "framework/logging/LogRecord.h"

#include <vector>

/// Echoes log records to the engine's console, keeps the latest and sends them on. Safe on any thread.
namespace Kestrel::LogManagement {

/// Echoes the record and adds it, whatever the filters say.
void Log(const LogRecord& record);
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

} // namespace Kestrel::LogManagement
