#pragma once

#include "framework/logging/LogRecord.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <vector>

namespace VNCore {

/// How the log is kept, shown and sent.
struct LogSettings {
    std::string ApplicationName;
    bool ShouldSendToDatadog = false;
    /// {0} is the time, {1} the source and {2} the message.
    std::string Template = "[{0}] [{1}]: {2}";
    std::string DateFormat = "hh:mm:ss.fff";
    int LogCapacity = 1000;
    LogLevel LevelOfLog = LogLevel::Verbose;
    std::vector<SourceTypes> SrcTypesFilter{SourceTypes::All};
    /// The level of the engine's plain messages.
    LogLevel ExternalLogsLevel = LogLevel::Info;
    /// By level.
    std::array<std::string, 5> logColors{"#ffffff", "#A9A9A9", "#ffa500", "#ff0000", "#DC143C"};
};

/// The log's settings for this run. A change applies from the next record or line on. Safe on any thread.
namespace LogConfig {

LogSettings Get();
bool Shows(LogLevel level, SourceTypes sourceType);

/// The intake's address and client token, from the settings.
std::string DatadogBaseURL();
std::string DatadogAPIKey();

/// Names the application after its bundle identifier.
void SetAppName();
void SetShouldSendLogToRemote(bool shouldSend);
/// Takes effect when the history is next reset.
void SetLogCapacity(int capacity);
/// Refuses a template without "{0}" and "{1}".
bool SetTemplate(const std::string& newTemplate);
void SetDateFormat(const std::string& newDateFormat);
void SetLevelOfLog(LogLevel newLevelOfLog);
void SetExternalLogLevel(LogLevel newExternalLogLevel);

void SetCritialLogColor(const std::string& newColor);
void SetErrorLogColor(const std::string& newColor);
void SetWarningLogColor(const std::string& newColor);
void SetInfoLogColor(const std::string& newColor);
void SetVerboseLogColor(const std::string& newColor);
/// Always true.
bool SetNewLogColors(const std::string& critical, const std::string& error, const std::string& warning,
                     const std::string& info, const std::string& verbose);
/// Takes exactly five colours, from critical down to verbose.
bool SetNewLogColors(const std::vector<std::string>& newLogColors);

/// The filter is a plain list: `All` may stand beside single types, and then wins.
void SetSourceTypeFilter(const std::vector<SourceTypes>& listSrcTypes);

/// Types given one by one, in place of the filter; `All` among them stands alone.
template <std::same_as<SourceTypes>... Types>
void SetSourceTypeFilter(Types... srcTypes)
{
    const std::vector<SourceTypes> types{srcTypes...};
    SetSourceTypeFilter(std::ranges::find(types, SourceTypes::All) == types.end() ? types
                                                                                  : std::vector{SourceTypes::All});
}

/// Appends the types that the filter lacks; `All` among them stands alone.
void AddSrcTypeToSourceTypeFilter(const std::vector<SourceTypes>& srcTypes);
/// Removes the first occurrence of each type.
void RemoveSrcTypeToSourceTypeFilter(const std::vector<SourceTypes>& srcTypes);
void CleanSrcTypeFilter();

} // namespace LogConfig
} // namespace VNCore
