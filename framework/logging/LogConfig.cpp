/*
 * Holds the run's one LogSettings behind a lock and gives other code short reads and writes of it.
 * Get hands out a copy, so a caller can use the values without holding the lock. The level and the
 * source filter meet in Shows, which decides whether a record is visible; the functions at the end
 * edit that filter. The intake's address and token come from the device settings instead and take
 * no lock here.
 */
#include "framework/logging/LogConfig.h"

#include "engine/core/RunState.h"
#include "engine/device/Settings.h"
#include "framework/threading/Synchronized.h"
#include "framework/utilities/Utils.h"

namespace VNCore::LogConfig {

static auto Locked()
{
    return RunState<Synchronized<LogSettings>>().Lock();
}

static bool Contains(const std::vector<SourceTypes>& types, SourceTypes type)
{
    return std::ranges::find(types, type) != types.end();
}

LogSettings Get()
{
    return *Locked();
}

bool Shows(LogLevel level, SourceTypes sourceType)
{
    // One lock covers the level and the filter, so both come from the same moment.
    const auto settings = Locked();
    return level >= settings->LevelOfLog &&
           (Contains(settings->SrcTypesFilter, SourceTypes::All) || Contains(settings->SrcTypesFilter, sourceType));
}

std::string DatadogBaseURL()
{
    // The trailing slash matters: LogDatadog appends the token straight after it.
    return Settings::Host("logIntake") + "/v1/input/";
}

std::string DatadogAPIKey()
{
    return Settings::Get("log.intakeToken", std::string());
}

void SetAppName()
{
    Locked()->ApplicationName = Utils::AppIdentifier();
}

void SetShouldSendLogToRemote(bool shouldSend)
{
    Locked()->ShouldSendToDatadog = shouldSend;
}

void SetLogCapacity(int capacity)
{
    Locked()->LogCapacity = capacity;
}

bool SetTemplate(const std::string& newTemplate)
{
    // "[{0}] {2}" is refused for lack of {1}, and the old template stays in force; {2} is not
    // required.
    if (newTemplate.find("{0}") == std::string::npos || newTemplate.find("{1}") == std::string::npos)
        return false;
    Locked()->Template = newTemplate;
    return true;
}

void SetDateFormat(const std::string& newDateFormat)
{
    Locked()->DateFormat = newDateFormat;
}

void SetLevelOfLog(LogLevel newLevelOfLog)
{
    Locked()->LevelOfLog = newLevelOfLog;
}

void SetExternalLogLevel(LogLevel newExternalLogLevel)
{
    Locked()->ExternalLogsLevel = newExternalLogLevel;
}

void SetCritialLogColor(const std::string& newColor)
{
    Locked()->logColors[std::size_t(LogLevel::Critical)] = newColor;
}

void SetErrorLogColor(const std::string& newColor)
{
    Locked()->logColors[std::size_t(LogLevel::Error)] = newColor;
}

void SetWarningLogColor(const std::string& newColor)
{
    Locked()->logColors[std::size_t(LogLevel::Warning)] = newColor;
}

void SetInfoLogColor(const std::string& newColor)
{
    Locked()->logColors[std::size_t(LogLevel::Info)] = newColor;
}

void SetVerboseLogColor(const std::string& newColor)
{
    Locked()->logColors[std::size_t(LogLevel::Verbose)] = newColor;
}

bool SetNewLogColors(const std::string& critical, const std::string& error, const std::string& warning,
                     const std::string& info, const std::string& verbose)
{
    SetCritialLogColor(critical);
    SetErrorLogColor(error);
    SetWarningLogColor(warning);
    SetInfoLogColor(info);
    SetVerboseLogColor(verbose);
    return true;
}

bool SetNewLogColors(const std::vector<std::string>& newLogColors)
{
    const auto settings = Locked();
    // The copy below is bounded only by the input's size, so a sixth colour would be written
    // outside the array.
    if (newLogColors.size() != settings->logColors.size())
        return false;
    // The input runs from critical down and the array from verbose up: input 0 goes to index 4,
    // and input 4 to index 0.
    std::ranges::reverse_copy(newLogColors, settings->logColors.begin());
    return true;
}

void SetSourceTypeFilter(const std::vector<SourceTypes>& listSrcTypes)
{
    Locked()->SrcTypesFilter = listSrcTypes;
}

void AddSrcTypeToSourceTypeFilter(const std::vector<SourceTypes>& srcTypes)
{
    // SetSourceTypeFilter locks for itself, so this case returns before the lock below is taken.
    if (Contains(srcTypes, SourceTypes::All))
        return SetSourceTypeFilter({SourceTypes::All});

    const auto settings = Locked();
    for (const SourceTypes type : srcTypes) {
        // Tested against the growing filter, so a type given twice goes in once. Adding Logs to
        // {All} gives {All, Logs}, which lets every type through until All is removed.
        if (!Contains(settings->SrcTypesFilter, type))
            settings->SrcTypesFilter.push_back(type);
    }
}

void RemoveSrcTypeToSourceTypeFilter(const std::vector<SourceTypes>& srcTypes)
{
    const auto settings = Locked();
    for (const SourceTypes type : srcTypes) {
        // A filter that was set with duplicates keeps the rest: {Logs, Logs} less one Logs is
        // {Logs}.
        if (const auto found = std::ranges::find(settings->SrcTypesFilter, type);
            found != settings->SrcTypesFilter.end())
            settings->SrcTypesFilter.erase(found);
    }
}

void CleanSrcTypeFilter()
{
    // With an empty filter Shows is false for every record, whatever its level.
    Locked()->SrcTypesFilter.clear();
}

} // namespace VNCore::LogConfig
