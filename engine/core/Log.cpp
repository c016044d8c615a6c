#include "engine/core/Log.h"

#include "engine/core/RunState.h"

#include <QScopedValueRollback>

#include <array>
#include <atomic>
#include <thread>

namespace Engine {

static const std::thread::id mainThread = std::this_thread::get_id();
static std::atomic<LogKind> consoleLevel = LogKind::Warning;

void Log::Write(LogKind kind, std::string_view message)
{
    static constexpr std::array Prefixes{"info", "warning", "error", "exception"};
    if (kind >= consoleLevel)
        std::fputs(fmt::format("{}: {}\n", Prefixes[std::size_t(kind)], message).c_str(), stderr);

    static bool isRaising = false;
    if (std::this_thread::get_id() != mainThread || isRaising)
        return;

    const QScopedValueRollback raising(isRaising, true);
    RunLogged([&] { MessageLogged().Raise(kind, std::string(message)); });
}

Event<LogKind, const std::string&>& Log::MessageLogged()
{
    struct Stream {
        Event<LogKind, const std::string&> event;
    };
    return RunState<Stream>().event;
}

void Log::SetConsoleLevel(LogKind lowest)
{
    consoleLevel = lowest;
}

void Log::Exception(const std::exception_ptr& error)
{
    Write(LogKind::Exception, MessageOf(error));
}

std::string MessageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace Engine
