// Checks that every way of logging an error reports it from the code that logged, with every frame of our code named:
// crash_reports. It runs in the build that players run as well, whose optimiser may take frames away.

#include "engine/device/Device.h"
#include "framework/logging/Faults.h"
#include "framework/logging/LogManagement.h"
#include "framework/logging/StackTraceSanitizer.h"
#include "framework/logging/VNDebug.h"
#include "framework/utilities/Extensions.h"
#include "modules/VNApp.h"
#include "modules/identity/IAuthProvider.h"
#include "platform/crashes/CrashReporter.h"
#include "tests/harness/game/GameHarness.h"
#include "tests/release/FrameForm.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTimer>

#include <fmt/ranges.h>

#include <fstream>
#include <random>
#include <set>

using namespace VNCore;

namespace {

struct Reports : Platform::CrashReporter {
    void SetCustomKey(const std::string&, const std::string&) override {}
    void LogException(const std::string&, const std::string& stack, const std::string&) override
    {
        stacks.push_back(stack);
    }
    void LogRepeats(const std::string&, std::int64_t) override {}
    void ForceCrash() override {}

    std::vector<std::string> stacks;
};

/// Stands for the game's objects, on whose behalf a line is logged.
struct Caller {
    virtual ~Caller() = default;
};

const Caller caller;
const int number = 1;

/// The stack as the last caller saw it just before it logged.
std::string own;

/// Takes the stack as its caller sees it. A frame of its own keeps the caller's from holding anything whose address it
/// gives away, which would keep the optimiser from turning the caller's last call into a jump.
[[gnu::noinline]] void KeepOwnStack()
{
    own = CaptureStack();
}

// Each logs one error the way the game does, as its last act, after taking the stack as it sees it itself. They are
// compiled as the game's code is, and only kept out of the table that calls them, as the game's callers are.
#define CALLER [[gnu::noinline]] void

CALLER ErrorOfTheFront()
{
    KeepOwnStack();
    VNDebug::LogError("front");
}

CALLER CriticalOfTheFront()
{
    KeepOwnStack();
    VNDebug::LogCritical("critical");
}

CALLER FailedAssertion()
{
    KeepOwnStack();
    VNDebug::Assert(false);
}

CALLER ErrorOfAnObject()
{
    KeepOwnStack();
    Extensions::LogError(&caller, "object {0}", number);
}

CALLER ErrorOfAnObjectWithACode()
{
    KeepOwnStack();
    Extensions::LogError(&caller, "object", VNStatusCode::ERROR_OPERATION);
}

CALLER CriticalOfAnObject()
{
    KeepOwnStack();
    Extensions::LogCritical(&caller, "object");
}

CALLER ErrorOfTheRecords()
{
    KeepOwnStack();
    LogManagement::LogError("Records", "records");
}

CALLER RecordOfLevelCritical()
{
    KeepOwnStack();
    LogManagement::Log(LogRecord{.Message = "record", .Level = LogLevel::Critical});
}

CALLER ErrorOfTheEngine()
{
    KeepOwnStack();
    Log::Error("engine");
}

CALLER CriticalMessageOfQt()
{
    KeepOwnStack();
    qCritical("qt");
}

CALLER CriticalStreamOfQt()
{
    KeepOwnStack();
    qCritical() << "qt" << number;
}

CALLER ErrorOfALambda()
{
    KeepOwnStack();
    // Kept a frame of its own, as a lambda that is handed on is.
    const auto lambda = []() __attribute__((noinline)) { VNDebug::LogError("lambda"); };
    lambda();
}

#undef CALLER

Task<> ErrorAfterAWait()
{
    co_await NextFrame();
    VNDebug::LogError("coroutine");
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (const QString& line : QString::fromStdString(text).split('\n', Qt::SkipEmptyParts))
        lines.push_back(line.toStdString());
    return lines;
}

/// A frame of our code that has only an offset, a frame of a function whose name is not of the form, or one that names
/// a file by a version that the next update of the file changes. A function without a symbol is named by its file and
/// where it starts, or by its file alone.
bool IsUnnamed(const std::string& frame)
{
    static const QRegularExpression offset(R"(^([\w.+-]+\.so[\w.]*(\+0x[0-9a-f]+)?|[\w-]+\+0x[0-9a-f]+|\?)$)");
    if (!offset.match(QString::fromStdString(frame)).hasMatch() && !HasTheFormOfAFrame(frame))
        return true;
#ifdef __OPTIMIZE__
    static const QRegularExpression offsetInOurs(
        R"(^(liblockerfray-[\w-]+\.so|lockerfray[\w-]*|crash_reports)(\+0x|$))");
#else
    // Unoptimised, the compiler leaves small helpers of its own out of line, without a symbol.
    static const QRegularExpression offsetInOurs("^$");
#endif
    static const QRegularExpression operatorName(R"(operator(\(\)|\[\]|[<>=!+\-*/%^&|~,]+))");
    static const QRegularExpression compilersText(R"(^_Z|[\s<>(){}\[\]$'"@])");
    static const QRegularExpression fullVersion(R"(\.so\.\d+\.\d+)");
    const QString text = QString::fromStdString(frame);
    return offsetInOurs.match(text).hasMatch() || QString(text).remove(operatorName).contains(compilersText) ||
           fullVersion.match(text).hasMatch();
}

void RequireNamed(const std::string& what, const std::string& stack)
{
    const std::vector<std::string> frames = Lines(stack);
    if (frames.empty() || std::ranges::any_of(frames, IsUnnamed))
        throw std::runtime_error(fmt::format("{} was reported with a frame that has no name:\n{}", what, stack));
    // A guard only wraps a callback, whose code is inlined into it: the frame must say which.
    if (std::ranges::any_of(frames, [](const std::string& frame) { return frame.starts_with("Engine.Owner:Guard"); }))
        throw std::runtime_error(fmt::format("{} was reported with a frame named after a guard:\n{}", what, stack));
}

struct Call {
    const char* name;
    void (*call)();
    /// What the report's first frame adds to the caller's name, for one in the caller's body.
    const char* inner = "";
};

/// The report's first frame is the caller, at the call that logged, and the frames below it are the caller's own.
void Check(const Call& call, Reports& reports)
{
    const std::size_t before = reports.stacks.size();
    call.call();
    if (reports.stacks.size() != before + 1)
        throw std::runtime_error(fmt::format("{} made {} reports", call.name, reports.stacks.size() - before));

    const std::vector<std::string> report = Lines(reports.stacks.back());
    const std::vector<std::string> callers = Lines(own);
    const auto frame = std::ranges::find(callers, "KeepOwnStack") + 1;
    const bool isInner = *call.inner != 0;
    constexpr std::ptrdiff_t Compared = 3;
    if (callers.end() - frame < Compared || std::ssize(report) < Compared || report[0] != *frame + call.inner ||
        !std::equal(report.begin() + 1, report.begin() + Compared, frame + !isInner))
        throw std::runtime_error(fmt::format("{} was reported from\n{}\nwhile its caller's stack is\n{}", call.name,
                                             reports.stacks.back(), fmt::join(callers, "\n")));
    RequireNamed(call.name, reports.stacks.back());
}

void CheckTheWaysOfLogging()
{
    Harness harness;
    harness.Start();
    const auto reports = std::make_shared<Reports>();
    Platform::Install<Platform::CrashReporter>(reports);
    VNDebug::RegisterLogHandler();

    const std::vector<Call> calls{
        {"VNDebug::LogError", ErrorOfTheFront},
        {"VNDebug::LogCritical", CriticalOfTheFront},
        {"VNDebug::Assert", FailedAssertion},
        {"Extensions::LogError", ErrorOfAnObject},
        {"Extensions::LogError with a code", ErrorOfAnObjectWithACode},
        {"Extensions::LogCritical", CriticalOfAnObject},
        {"LogManagement::LogError", ErrorOfTheRecords},
        {"LogManagement::Log of a critical record", RecordOfLevelCritical},
        {"Log::Error", ErrorOfTheEngine},
        {"qCritical", CriticalMessageOfQt},
        {"qCritical as a stream", CriticalStreamOfQt},
        {"a lambda", ErrorOfALambda, ".lambda"},
    };
    for (const Call& call : calls)
        Check(call, *reports);

    // A coroutine that goes on after a wait runs in a part of its own.
    reports->stacks.clear();
    harness.Await(ErrorAfterAWait());
    if (reports->stacks.size() != 1 || Lines(reports->stacks[0]).front() != "ErrorAfterAWait")
        throw std::runtime_error(fmt::format("A coroutine was reported from\n{}", fmt::join(reports->stacks, "\n")));
    RequireNamed("A coroutine", reports->stacks[0]);

    // Below the handler of a signal lie frames of Qt that its library keeps no symbols for.
    reports->stacks.clear();
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [] { VNDebug::LogError("signal"); });
    timer.start(0);
    for (int pass = 0; pass < 100 && reports->stacks.empty(); ++pass)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (reports->stacks.size() != 1 || reports->stacks[0].find("libQt6Core.so.6+0x") == std::string::npos)
        throw std::runtime_error(fmt::format("A signal was reported from\n{}", fmt::join(reports->stacks, "\n")));
    RequireNamed("A signal", reports->stacks[0]);
}

/// Starts the game on a data folder and steps until it has reported an error that holds a text, whose stack must start
/// at a frame, if one is given; every frame of every report must have a name, and no report may name a place of the
/// device's files.
void CheckGameReport(GameHarness& game, const std::string& message, const std::string& firstFrame = "")
{
    const std::filesystem::path reports = game.options.dataFolder / "crashes.jsonl";
    std::vector<Json> found;
    const auto read = [&] {
        found.clear();
        std::ifstream file(reports);
        // A line that holds no message counts the repeats of a fault filed before.
        for (std::string line; std::getline(file, line);) {
            if (const Json entry = ParseJson(line).value_or(Json::object()); !entry.contains("count"))
                found.push_back(entry);
        }
        return std::ranges::any_of(
            found, [&](const Json& report) { return report.value("message", "").find(message) != std::string::npos; });
    };
    game.StepUntil(read, 60);

    // A fault is reported once a run: no two reports differ only in the numbers and names of their messages and where
    // their frames without a symbol lie in their files.
    std::set<std::pair<std::string, std::string>> faults;
    static const QRegularExpression offset(R"(\+0x[0-9a-f]+$)", QRegularExpression::MultilineOption);
    for (const Json& report : found) {
        const std::string text = report.value("message", "");
        const std::string stack = QString::fromStdString(report.value("stack", "")).remove(offset).toStdString();
        if (!faults.emplace(Faults::MessageForm(text), stack).second)
            throw std::runtime_error(
                fmt::format("\"{}\" was reported twice, the second time from\n{}", text, report.value("stack", "")));
    }

    const char* const home = std::getenv("HOME");
    for (const Json& report : found) {
        const std::string stack = report.value("stack", "");
        const std::string text = report.value("message", "");
        RequireNamed(text, stack);
        if (text.find(message) != std::string::npos && !firstFrame.empty() && Lines(stack).front() != firstFrame)
            throw std::runtime_error(fmt::format("\"{}\" was reported from\n{}", message, stack));
        if (text.find(game.options.dataFolder.string()) != std::string::npos ||
            (home && *home && text.find(home) != std::string::npos))
            throw std::runtime_error(fmt::format("A report names the device's files: {}", text));
    }
}

void CheckAStartOnADamagedDatabase()
{
    GameHarness game;
    std::ofstream database(game.options.dataFolder / "VNDatabase.db", std::ios::binary);
    std::mt19937 bytes(1);
    for (int index = 0; index < 8192; ++index)
        database.put(char(bytes()));
    database.close();

    game.Start();
    CheckGameReport(game, "VNDatabase.db is damaged", "VNCore.SqlConnection:SetAside");
}

void CheckAStartWithoutAds()
{
    GameHarness game;
    game.options.settings["sampleAds"]["fill"] = false;
    game.Start();
    CheckGameReport(game, "Ad not available for placement");
}

void CheckAStartWhoseProfileFails()
{
    GameHarness game;
    game.Start();
    game.GetServer().Inject({.path = "/lockerfray/v1/me", .count = Server::Fault::Always, .status = 500});
    CheckGameReport(game, "Error on request: retrying", "Zarvex.PerseveringRequestTask:Run");
}

void CheckATokenThatCannotBeRenewed()
{
    GameHarness game;
    game.Start();
    game.StepToLobby();
    game.SkipTime(std::chrono::hours(1));
    game.Step();
    game.GetServer().Inject({.path = "/refresh", .count = Server::Fault::Always, .status = 500});
    game.Await(VNApp::Auth()->GetGameIdToken(Providers::Firebase));
    CheckGameReport(game, "[VNAuth User Token]", "VNCore.VNAuth:GetUserTokenAsync");
}

} // namespace

int main(int argc, char* argv[])
{
    Application::PrepareProcess(false);
    const QGuiApplication qt(argc, argv);
    try {
        CheckTheWaysOfLogging();
        CheckAStartOnADamagedDatabase();
        CheckAStartWithoutAds();
        CheckAStartWhoseProfileFails();
        CheckATokenThatCannotBeRenewed();
        fmt::print("Every error is reported from the code that logged it, with every frame named.\n");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
