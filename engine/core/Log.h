#pragma once

#include "engine/core/Event.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

enum class LogKind { Info, Warning, Error, Exception };

/// The engine's log stream, which also carries Qt's own messages. A message without arguments is never a format.
namespace Log {

/// Safe on any thread.
void Write(LogKind kind, std::string_view message);

/// Raised for every message that is logged on the main thread, except from inside a handler.
Event<LogKind, const std::string&>& MessageLogged();

/// Messages below this kind stay off standard error.
void SetConsoleLevel(LogKind lowest);

/// From now on, every message names a file in this folder relative to it, and one elsewhere in the home folder from
/// "~": where a device keeps its files, and the account's name, would split the reports of one fault by device. An
/// empty path ends it.
void SetDataFolder(const std::filesystem::path& folder);

/// A message as it is logged: its paths named as above, and no longer than MaxMessageBytes. Safe on any thread.
std::string Shown(std::string_view message);

/// What one message carries at most, so that a name or an answer of any size costs a record, a line of the console
/// and a report no more than this.
inline constexpr std::size_t MaxMessageBytes = 2048;
/// A text of up to MaxMessageBytes: a longer one keeps its beginning and its end, where the cause of an error usually
/// stands, and says how much was left out between them.
std::string Bounded(std::string_view text);

template <LogKind Kind>
struct Writer {
    void operator()(std::string_view message) const { Write(Kind, message); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const
    {
        Write(Kind, fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }
};

inline constexpr Writer<LogKind::Info> Info;
inline constexpr Writer<LogKind::Warning> Warning;
inline constexpr Writer<LogKind::Error> Error;

/// Logs an error that nothing handled.
void Exception(const std::exception_ptr& error = std::current_exception());

} // namespace Log

std::string MessageOf(const std::exception_ptr& error);

/// Runs a callback whose failure must end nothing but itself.
template <class F>
void RunLogged(F&& callback) noexcept
{
    try {
        callback();
    } catch (...) {
        Log::Exception();
    }
}

} // namespace Engine
