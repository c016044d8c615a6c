#include "framework/logging/LogRecord.h"

#include "framework/logging/LogConfig.h"
#include "framework/text/Dates.h"
#include "framework/text/Format.h"

namespace Kestrel {

bool LogRecord::ShouldShow() const
{
    return LogConfig::Shows(Level, SourceType);
}

std::string LogRecord::ToString() const
{
    if (!ShouldShow())
        return {};

    const LogSettings settings = LogConfig::Get();
    const std::size_t level = std::min(std::size_t(Level), settings.logColors.size() - 1);
    const std::string line = FormatInvariant(settings.Template, FormatDate(Time, settings.DateFormat), Source, Message);
    return fmt::format("<color={}>{}</color>\n", Color.empty() ? settings.logColors[level] : Color, line);
}

} // namespace Kestrel
