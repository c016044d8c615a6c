// Checks that every way of logging an error reports it from the code that logged: crash_reports
// It runs in the build that players run as well, whose optimiser may take the logging calls' own frames away.

#include "engine/testing/Harness.h"
#include "framework/logging/LogManagement.h"
#include "framework/logging/StackTraceSanitizer.h"
#include "framework/logging/VNDebug.h"
#include "framework/utilities/Extensions.h"
#include "platform/crashes/CrashReporter.h"

#include <QGuiApplication>

#include <fmt/ranges.h>

using namespace VNCore;

namespace {

struct Reports : Platform::CrashReporter {
    void SetCustomKey(const std::string&, const std::string&) override {}
    void LogException(const std::string&, const std::string& stack) override { stacks.push_back(stack); }
    void ForceCrash() override {}

    std::vector<std::string> stacks;
};

/// Stands for the game's objects, on whose behalf a line is logged.
struct Caller {
    virtual ~Caller() = default;
};

const Caller caller;

// Each logs one error the way the game does, after taking the stack as it sees it itself. They must stay frames of
// their own, as the game's code is, so that both stacks have the same frames below the caller's.
#define CALLER [[gnu::noinline, clang::disable_tail_calls]] std::string

CALLER ErrorOfTheFront()
{
    std::string own = CaptureStack();
    VNDebug::LogError("front");
    return own;
}

CALLER CriticalOfTheFront()
{
    std::string own = CaptureStack();
    VNDebug::LogCritical("critical");
    return own;
}

CALLER FailedAssertion()
{
    std::string own = CaptureStack();
    VNDebug::Assert(false);
    return own;
}

CALLER ErrorOfAnObject()
{
    std::string own = CaptureStack();
    Extensions::LogError(&caller, "object {0}", 1);
    return own;
}

CALLER ErrorOfAnObjectWithACode()
{
    std::string own = CaptureStack();
    Extensions::LogError(&caller, "object", VNStatusCode::ERROR_OPERATION);
    return own;
}

CALLER CriticalOfAnObject()
{
    std::string own = CaptureStack();
    Extensions::LogCritical(&caller, "object");
    return own;
}

CALLER ErrorOfTheRecords()
{
    std::string own = CaptureStack();
    LogManagement::LogError("Records", "records");
    return own;
}

CALLER RecordOfLevelCritical()
{
    std::string own = CaptureStack();
    LogManagement::Log(LogRecord{.Message = "record", .Level = LogLevel::Critical});
    return own;
}

#undef CALLER

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (const QString& line : QString::fromStdString(text).split('\n', Qt::SkipEmptyParts))
        lines.push_back(line.toStdString());
    return lines;
}

std::string Module(const std::string& frame)
{
    return frame.substr(0, frame.find('+'));
}

/// The report's first frame is the caller, at the call that logged, and the frames below it are the caller's own.
void Check(const char* name, std::string (*call)(), Reports& reports)
{
    const std::size_t before = reports.stacks.size();
    const std::vector<std::string> own = Lines(call());
    if (reports.stacks.size() != before + 1)
        throw std::runtime_error(fmt::format("{} made {} reports", name, reports.stacks.size() - before));

    const std::vector<std::string> report = Lines(reports.stacks.back());
    const auto frame =
        std::ranges::find_if(own,
                             [](const std::string& line) { return line.find("CaptureStack") != std::string::npos; }) +
        1;
    constexpr std::ptrdiff_t Compared = 3;
    if (own.end() - frame < Compared || std::ssize(report) < Compared || Module(report[0]) != Module(*frame) ||
        report[0] == *frame || !std::equal(report.begin() + 1, report.begin() + Compared, frame + 1))
        throw std::runtime_error(fmt::format("{} was reported from\n{}\nwhile its caller's stack is\n{}", name,
                                             reports.stacks.back(), fmt::join(own, "\n")));
}

} // namespace

int main(int argc, char* argv[])
{
    Application::PrepareProcess(false);
    const QGuiApplication qt(argc, argv);
    try {
        Harness harness;
        harness.Start();
        const auto reports = std::make_shared<Reports>();
        Platform::Install<Platform::CrashReporter>(reports);
        VNDebug::RegisterLogHandler();

        const std::vector<std::pair<const char*, std::string (*)()>> calls{
            {"VNDebug::LogError", ErrorOfTheFront},
            {"VNDebug::LogCritical", CriticalOfTheFront},
            {"VNDebug::Assert", FailedAssertion},
            {"Extensions::LogError", ErrorOfAnObject},
            {"Extensions::LogError with a code", ErrorOfAnObjectWithACode},
            {"Extensions::LogCritical", CriticalOfAnObject},
            {"LogManagement::LogError", ErrorOfTheRecords},
            {"LogManagement::Log of a critical record", RecordOfLevelCritical},
        };
        for (const auto& [name, call] : calls)
            Check(name, call, *reports);
        fmt::print("Every error is reported from the code that logged it.\n");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
