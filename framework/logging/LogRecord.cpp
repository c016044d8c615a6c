/*
 * Renders a log record as text on demand, reading LogConfig at each call instead of storing the
 * result in the record.
 */
#include "framework/logging/LogRecord.h"

#include "framework/logging/LogConfig.h"
#include "framework/text/Dates.h"
#include "framework/text/Format.h"

namespace VNCore {

bool LogRecord::ShouldShow() const
{
    return LogConfig::Shows(Level, SourceType);
}

std::string LogRecord::Line() const
{
    const LogSettings settings = LogConfig::Get();
    return FormatInvariant(settings.Template, FormatDate(Time, settings.DateFormat), Source, Message);
}

std::string LogRecord::LineColor() const
{
    // The level's number is the index, from 0 for Verbose to 4 for Critical, so logColors must
    // follow the order of LogLevel.
    return Color.empty() ? LogConfig::Get().logColors.at(std::size_t(Level)) : Color;
}

std::string LogRecord::ToString() const
{
    return ShouldShow() ? fmt::format("<color={}>{}</color>\n", LineColor(), Line()) : std::string();
}

} // namespace VNCore
