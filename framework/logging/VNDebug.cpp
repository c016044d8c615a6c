#include "framework/logging/VNDebug.h"

#include "framework/app/BuildConfig.h"
#include "framework/logging/LogManagement.h"
#include "framework/logging/StackTraceSanitizer.h"
#include "platform/crashes/CrashReporter.h"

#include <mutex>
#include <unordered_set>

namespace VNCore::VNDebug {
namespace {

struct Handler {
    bool isRegistered = false;
    Event<> refreshRequested;
};

/// The reports filed in this run. A fault met again and again, as a request retried or a statement on a locked file,
/// then files one report rather than one each time, and its later errors stay in the log alone.
struct FiledReports {
    /// Past this many, reports are no longer told apart, so a run of many distinct errors costs no more memory.
    static constexpr std::size_t Remembered = 4096;

    bool IsNew(const std::string& message, const std::string& stack)
    {
        const std::scoped_lock lock(mutex);
        if (hashes.size() >= Remembered)
            return true;
        return hashes.insert(std::hash<std::string>()(message + '\n' + stack)).second;
    }

    std::mutex mutex;
    std::unordered_set<std::size_t> hashes;
};

void LogHandler(LogKind kind, const std::string& message)
{
    if (kind == LogKind::Error)
        RecordCustomException(message, CaptureStack());
    if (kind == LogKind::Error || IsDebug())
        RefreshRequested().Raise();
}

} // namespace

void LogColor(std::string_view str, std::string_view hexColor, std::string_view source, SourceTypes srcType)
{
    LogManagement::LogColor(source, str, hexColor, LogLevel::Verbose, srcType);
}

void Log(std::string_view str, std::string_view source, SourceTypes srcType)
{
    LogManagement::Log(source, str, srcType);
}

void LogInfo(std::string_view str, std::string_view source, SourceTypes srcType)
{
    LogManagement::LogInfo(source, str, srcType);
}

void LogWarning(std::string_view str, std::string_view source, SourceTypes srcType)
{
    LogManagement::LogWarning(source, str, srcType);
}

void LogError(std::string_view str, std::string_view source, SourceTypes srcType)
{
    const LoggingCall call(__builtin_return_address(0));
    LogManagement::LogError(source, str, srcType);
}

void LogCritical(std::string_view str, std::string_view source, SourceTypes srcType)
{
    const LoggingCall call(__builtin_return_address(0));
    LogManagement::LogCritical(source, str, srcType);
}

void Assert(bool condition, std::string_view str, std::string_view source, SourceTypes srcType)
{
    const LoggingCall call(__builtin_return_address(0));
    if (!condition)
        LogError(str, source, srcType);
}

bool IsDebug()
{
    return BuildConfig::Get().debugLogs;
}

void ClearLogHistory()
{
    LogManagement::ResetLogs();
}

std::vector<std::string> GetLogHistory(int count)
{
    return LogManagement::GetLogHistory(count);
}

void RegisterLogHandler()
{
    if (!std::exchange(RunState<Handler>().isRegistered, true))
        Engine::Log::MessageLogged().Add(LogHandler);
}

Event<>& RefreshRequested()
{
    return RunState<Handler>().refreshRequested;
}

void RecordCustomException(const std::string& str, std::string_view stack)
{
    const CustomStackException report(StackTraceSanitizer::ClearStack(stack), str);
    if (RunState<FiledReports>().IsNew(report.what(), report.StackTrace()))
        Platform::Sdk<Platform::CrashReporter>().LogException(report.what(), report.StackTrace());
}

} // namespace VNCore::VNDebug
