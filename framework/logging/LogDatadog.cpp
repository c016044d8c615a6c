/*
 * Turns a log record into a JSON POST to the intake and tells whether it was accepted. The
 * constructor copies what it needs from the record and the settings, CreateHttpLogMessage wraps
 * that as a request, and Post sends it and waits for the answer. A refusal by the server is
 * logged; a network error just gives false.
 */
#include "framework/logging/LogDatadog.h"

#include "engine/core/Json.h"
#include "framework/logging/LogConfig.h"
#include "framework/logging/LogManagement.h"
#include "framework/text/Format.h"
#include "framework/web/WebRequests.h"

namespace VNCore {

constexpr double TimeoutSeconds = 100;

// Takes the request by value so that the coroutine owns it: LogManagement does not wait for the
// answer before it drops its LogDatadog.
static Task<bool> Post(HttpRequest request)
{
    const HttpResponse response = co_await Http::Send(std::move(request));
    if (response.status == 200)
        co_return true;
    if (response.IsNetworkError())
        co_return false;

    // A refusal may quote the address, which ends in the client token.
    QString body = QString::fromStdString(response.body);
    // Replacing an empty text would put "***" between all the characters.
    if (const std::string token = LogConfig::DatadogAPIKey(); !token.empty())
        body.replace(QString::fromStdString(token), "***");

    const std::string status = WebRequests::StatusName(response.status);
    // AddLog does not publish records of SourceTypes::Logs, so a refusal cannot set off another
    // post.
    LogManagement::LogError("LogDatalog",
                            FormatInvariant("Response Code: {0} Response: {1}", status, body.toStdString()),
                            SourceTypes::Logs);
    co_return false;
}

LogDatadog::LogDatadog(const LogRecord& log, std::string guid)
    : host(std::move(guid)), service(LogConfig::Get().ApplicationName), status(EnumName(log.Level)),
      message(FormatInvariant("[{0}][{1}] {2}", log.SourceType, log.Source, log.Message))
{
}

std::string LogDatadog::CreateDatadogLogJson() const
{
    return ToText(
        {{"ddsource", ddsource}, {"host", host}, {"service", service}, {"status", status}, {"message", message}});
}

HttpRequest LogDatadog::CreateHttpLogMessage() const
{
    return {.method = "POST",
            .url = LogConfig::DatadogBaseURL() + LogConfig::DatadogAPIKey(),
            .headers = {{"Content-Type", "application/json; charset=utf-8"}},
            .body = CreateDatadogLogJson(),
            .timeout = TimeoutSeconds};
}

Task<bool> LogDatadog::PublishLog() const
{
    return Post(CreateHttpLogMessage());
}

} // namespace VNCore
