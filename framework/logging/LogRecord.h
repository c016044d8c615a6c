#pragma once

#include "framework/VNCore.h"
#include "framework/text/EnumNames.h"

#include <string>

namespace VNCore {

enum class LogLevel { Verbose, Info, Warning, Error, Critical };

inline EnumNames<LogLevel> NamesOf(LogLevel)
{
    return {"Verbose", "Info", "Warning", "Error", "Critical"};
}

/// The part of the system that a record comes from. `All` is only for filters.
enum class SourceTypes { All = -1, Undefined, Build, Ads, External, Logs, Game, TimerAds };

inline EnumNames<SourceTypes> NamesOf(SourceTypes)
{
    return {"Undefined", "Build", "Ads", "External", "Logs", "Game", "TimerAds", {SourceTypes::All, "All"}};
}

namespace DebugCodeColor {
inline constexpr std::string_view ANALYTICS = "#419bf4";
inline constexpr std::string_view WARNING = "#ffa500ff";
inline constexpr std::string_view ERROR = "#ff0000ff";
inline constexpr std::string_view DEFAULT = "#ffffffff";
} // namespace DebugCodeColor

/// One line of the log, kept unrendered.
struct LogRecord {
    std::string Source;
    std::string Message;
    LogLevel Level = LogLevel::Verbose;
    SourceTypes SourceType = SourceTypes::Undefined;
    /// "#rrggbb" or "#rrggbbaa"; empty for the colour of the level.
    std::string Color;
    DateTime Time = Engine::Time::UtcNow();

    /// Whether it passes the level and the source filter of LogConfig.
    bool ShouldShow() const;
    /// Time, source and message as the template of LogConfig arranges them.
    std::string Line() const;
    std::string LineColor() const;
    /// The line inside a colour tag; empty when it should not show.
    std::string ToString() const;
};

} // namespace VNCore
