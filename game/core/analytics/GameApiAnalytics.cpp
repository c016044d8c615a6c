/*
 * Sends the outcome of a backend call to VNAnalytics: a success goes out without parameters, while
 * a failure carries the status code, the answer's text and the error text, read from the request
 * while it is being logged.
 */
#include "game/core/analytics/GameApiAnalytics.h"

#include "game/core/backend/WebRequestWrapper.h"
#include "modules/analytics/VNAnalytics.h"

namespace Zarvex {
namespace {

AnalyticsParameters CreateFailedRequestParameters(const IWebRequestWrapper& request)
{
    return {{"status_code", request.ResponseCode()},
            {"request_message", request.GetResponseText()},
            {"request_error", request.Error()}};
}

} // namespace

void GameApiAnalytics::LogSuccess(const char* event)
{
    VNAnalytics::Instance()->SendEvent(event, {});
}

void GameApiAnalytics::LogFailure(const char* event, Request request)
{
    VNAnalytics::Instance()->SendEvent(event, CreateFailedRequestParameters(request));
}

} // namespace Zarvex
