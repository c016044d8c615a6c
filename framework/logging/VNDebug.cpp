#include "framework/logging/VNDebug.h"

#include "framework/app/BuildConfig.h"
#include "framework/logging/Faults.h"
#include "framework/logging/LogManagement.h"
#include "framework/logging/StackTraceSanitizer.h"
#include "platform/crashes/CrashReporter.h"

#include <bit>
#include <mutex>
#include <unordered_map>

namespace VNCore::VNDebug {
namespace {

struct Handler {
    bool isRegistered = false;
    Event<> refreshRequested;
};

/// The faults reported in this run, and how often each struck. A fault met again and again, as a request retried, a
/// statement on a locked file or a row of a damaged table, files one report, and its later errors stay in the log and
/// add to its count. The count reaches the crash reporter each time it doubles, so that a run that is killed still
/// tells it within half, and whole when the run ends.
class FiledReports {
public:
    /// Past this many faults in a run, a fault not met before is no longer reported on its own: the first such error
    /// files one report that stands for them all, and counts each of them, while the faults already filed go on
    /// counting their own. So a run whose messages keep changing form costs neither memory nor reports without end.
    static constexpr std::size_t Remembered = 4096;

    struct Strike {
        std::string fault;
        bool isNew = false;
        /// The count to hand on, where it has just doubled.
        std::int64_t count = 0;
    };

    ~FiledReports()
    {
        if (!Platform::IsInstalled<Platform::CrashReporter>())
            return;
        for (const auto& [fault, counted] : faults) {
            if (counted.count > counted.told)
                RunLogged([&] { Platform::Sdk<Platform::CrashReporter>().LogRepeats(fault, counted.count); });
        }
    }

    Strike Add(std::string fault)
    {
        const std::scoped_lock lock(mutex);
        if (faults.size() >= Remembered && !faults.contains(fault))
            fault = OverflowFault();
        Counted& counted = faults[fault];
        Strike strike{.fault = std::move(fault), .isNew = ++counted.count == 1};
        if (counted.count >= 2 && std::has_single_bit(std::uint64_t(counted.count)))
            strike.count = counted.told = counted.count;
        return strike;
    }

    /// Stands for every fault past the bound.
    static const std::string& OverflowFault()
    {
        static const std::string fault = Faults::FaultOf("Errors of more faults than a run reports", "");
        return fault;
    }

private:
    struct Counted {
        std::int64_t count = 0;
        std::int64_t told = 1;
    };

    std::mutex mutex;
    std::unordered_map<std::string, Counted> faults;
};

/// A stack of at most MaxStackBytes, cut at the end of a frame: a capture takes 48 frames at most, and a stack given
/// from elsewhere may be of any size.
std::string Bounded(std::string_view stack)
{
    constexpr std::size_t MaxStackBytes = 8192;
    if (stack.size() <= MaxStackBytes)
        return std::string(stack);
    return std::string(stack.substr(0, stack.rfind('\n', MaxStackBytes - 1) + 1));
}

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
    const CustomStackException report(Bounded(StackTraceSanitizer::ClearStack(stack)), Log::Bounded(str));
    const FiledReports::Strike strike =
        RunState<FiledReports>().Add(Faults::FaultOf(report.what(), report.StackTrace()));
    Platform::CrashReporter& reporter = Platform::Sdk<Platform::CrashReporter>();
    if (strike.isNew && strike.fault == FiledReports::OverflowFault())
        reporter.LogException(fmt::format("Errors of more than {} faults were logged in this run: this report counts "
                                          "those of every later fault, of which this was the first. {}",
                                          FiledReports::Remembered, report.what()),
                              report.StackTrace(), strike.fault);
    else if (strike.isNew)
        reporter.LogException(report.what(), report.StackTrace(), strike.fault);
    if (strike.count > 0)
        reporter.LogRepeats(strike.fault, strike.count);
}

} // namespace VNCore::VNDebug
