/*
 * Takes log records in, keeps them in a ring buffer and passes them on. Log writes the message to
 * the engine's stream and then calls AddLog, which stores the record and, if the settings say so,
 * publishes it to the remote intake. Messages that others write to the engine's stream arrive
 * through CaptureEngineMessage and join the same path at AddLog. The level and source filter are
 * applied when the history is read, not when it is written. The history is shared by all threads
 * behind a lock, but posting is left to the main thread.
 */
#include "framework/logging/LogManagement.h"

#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "framework/logging/LogConfig.h"
#include "framework/logging/LogDatadog.h"
#include "framework/logging/StackTraceSanitizer.h"
#include "framework/threading/MainThread.h"
#include "framework/threading/Synchronized.h"
#include "framework/utilities/CircularBuffer.h"

#include <QCoreApplication>

namespace VNCore::LogManagement {
namespace {

// Marks what Log itself wrote to the engine's stream, so that CaptureEngineMessage can tell it
// from foreign messages.
constexpr std::string_view EchoPrefix = "VNLogs:";

struct History {
    CircularBuffer<LogRecord> records{LogConfig::Get().LogCapacity};
    /// Tells this run from others in remote records.
    std::string guidIdentifier = Random::Guid();
    // Once true it stays so for the run, which keeps the handler from being added twice.
    bool isCapturing = false;
    /// Remote records of other threads, which only the main thread can post.
    std::vector<LogDatadog> unposted;
};

auto LockHistory()
{
    return RunState<Synchronized<History>>().Lock();
}

void CaptureEngineMessage(LogKind kind, const std::string& message)
{
    // Log("Shop", "sold") writes "VNLogs:sold" to the stream and adds its own record; without this
    // test the echo would be stored again as an "External" one.
    if (message.find(EchoPrefix) != std::string::npos)
        return;

    const LogLevel level = kind == LogKind::Info      ? LogConfig::Get().ExternalLogsLevel
                           : kind == LogKind::Warning ? LogLevel::Warning
                                                      : LogLevel::Error;
    AddLog(CreateLog("External", message, level, SourceTypes::External));
}

void PostUnposted()
{
    // The list is emptied as it is taken, so each entry is posted once, and a queued call that
    // comes later and finds nothing does nothing.
    for (const LogDatadog& entry : std::exchange(LockHistory()->unposted, {}))
        entry.PublishLog();
}

void Publish(const LogRecord& record)
{
    LogDatadog entry(record, LockHistory()->guidIdentifier);
    if (IsMainThread()) {
        // Entries waiting from other threads go out ahead of this newer one.
        PostUnposted();
        entry.PublishLog();
        return;
    }

    LockHistory()->unposted.push_back(std::move(entry));
    // Start-up creates the dispatcher late, while the application's own queue is there from the start. Without an
    // application the next record of the main thread takes them along.
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, PostUnposted, Qt::QueuedConnection);
}

} // namespace

LogRecord CreateLog(std::string_view source, std::string_view message, LogLevel level, SourceTypes srcType)
{
    return {.Source = std::string(source), .Message = std::string(message), .Level = level, .SourceType = srcType};
}

void Log(const LogRecord& record)
{
    // The builtin gives the address this function returns to, so it has to be read in this body; a
    // shared helper would get an address inside this code instead of the caller's.
    const LoggingCall call(__builtin_return_address(0));
    // Five levels fold into three kinds: Critical joins Error, and Verbose joins Info. The record
    // keeps its exact level.
    const LogKind kind = record.Level >= LogLevel::Error     ? LogKind::Error
                         : record.Level == LogLevel::Warning ? LogKind::Warning
                                                             : LogKind::Info;
    Engine::Log::Write(kind, std::string(EchoPrefix) + record.Message);
    AddLog(record);
}

void Log(std::string_view source, std::string_view message, LogLevel level, SourceTypes srcType)
{
    const LoggingCall call(__builtin_return_address(0));
    Log(CreateLog(source, message, level, srcType));
}

void LogColor(std::string_view source, std::string_view message, std::string_view color, LogLevel level,
              SourceTypes srcType)
{
    const LoggingCall call(__builtin_return_address(0));
    LogRecord record = CreateLog(source, message, level, srcType);
    record.Color = color;
    Log(record);
}

void Log(std::string_view source, std::string_view message, SourceTypes srcType)
{
    Log(source, message, LogLevel::Verbose, srcType);
}

void LogInfo(std::string_view source, std::string_view message, SourceTypes srcType)
{
    Log(source, message, LogLevel::Info, srcType);
}

void LogWarning(std::string_view source, std::string_view message, SourceTypes srcType)
{
    Log(source, message, LogLevel::Warning, srcType);
}

void LogError(std::string_view source, std::string_view message, SourceTypes srcType)
{
    const LoggingCall call(__builtin_return_address(0));
    Log(source, message, LogLevel::Error, srcType);
}

void LogCritical(std::string_view source, std::string_view message, SourceTypes srcType)
{
    const LoggingCall call(__builtin_return_address(0));
    Log(source, message, LogLevel::Critical, srcType);
}

void AddLog(const LogRecord& given)
{
    // The history and the remote sink name stored files as the engine's stream does.
    LogRecord record = given;
    record.Message = Engine::Log::Shown(given.Message);
    InitVNCoreLogs();
    LockHistory()->records.Add(record);
    // LogDatadog reports a refused post as SourceTypes::Logs. Publishing that report too could be
    // refused in turn, and so on without end.
    if (record.SourceType != SourceTypes::Logs && LogConfig::Get().ShouldSendToDatadog)
        Publish(record);
}

void InitVNCoreLogs()
{
    // The engine's log stream and the settings belong to the main thread.
    if (!IsMainThread() || std::exchange(LockHistory()->isCapturing, true))
        return;

    if (LogConfig::Get().ApplicationName.empty())
        LogConfig::SetAppName();
    Engine::Log::MessageLogged().Add(CaptureEngineMessage);
}

void ResetLogs()
{
    // Drops the stored records and takes up a changed LogCapacity; the run's identifier, the
    // capture and the unposted entries stay.
    LockHistory()->records = CircularBuffer<LogRecord>(LogConfig::Get().LogCapacity);
}

std::vector<LogRecord> GetVisibleRecords(int count)
{
    if (count < 0)
        throw ArgumentOutOfRangeException("count");

    std::vector<LogRecord> visible;
    std::ranges::copy_if(LockHistory()->records, std::back_inserter(visible), &LogRecord::ShouldShow);
    // Keeps the last `count` visible records: of 10 with a count of 3, the first 7 go. A count of
    // 50 is cut to 10, so that the iterator does not pass the beginning, and nothing goes.
    visible.erase(visible.begin(), visible.end() - std::min(count, int(visible.size())));
    return visible;
}

std::vector<std::string> GetLogHistory(int count)
{
    std::vector<std::string> lines;
    // Works on the returned copy, so the history is not locked while the lines are formatted.
    std::ranges::transform(GetVisibleRecords(count), std::back_inserter(lines), &LogRecord::ToString);
    return lines;
}

int GetLogHistoryCount()
{
    // Asking for the count is enough to start the capture, even before anything was logged.
    InitVNCoreLogs();
    return int(std::ranges::count_if(LockHistory()->records, &LogRecord::ShouldShow));
}

} // namespace VNCore::LogManagement
