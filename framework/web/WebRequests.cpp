/*
 * Builds GET, POST and PUT requests and passes them to the engine's HTTP layer through one shared
 * function, which also attaches the handler. The backend variants put a configured host before the
 * path and then use the same GET and POST as other callers. Headers go out as the caller gives
 * them, so the common ones have to be fetched and passed in. The remaining functions read a
 * response or ask the device.
 */
#include "framework/web/WebRequests.h"

#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "framework/utilities/Utils.h"

#include <map>

namespace VNCore {

// An empty handler is not attached, because calling an empty std::function throws. The call is
// returned in both cases, so a caller with a handler can still await it.
static HttpCall Send(HttpRequest request, WebRequests::ResponseHandler handler)
{
    HttpCall call = Http::Send(std::move(request));
    if (handler)
        call.Then(std::move(handler));
    return call;
}

// Returns a new set on each call, so a caller can add its own entries without affecting other
// requests.
HttpHeaders WebRequests::BaseHeader()
{
    return {{"Content-Type", "application/json"},
            {"Accept", "application/json"},
            {"X-Vendrel-Bundle-Id", Utils::AppIdentifier()}};
}

// The empty braces stand for the body, which a GET goes without.
HttpCall WebRequests::GetRequest(std::string url, HttpHeaders headers, ResponseHandler handler, int timeout)
{
    return Send({"GET", std::move(url), std::move(headers), {}, double(timeout)}, std::move(handler));
}

// The body is sent as it stands and nothing is derived from it, so the caller has to describe its
// format in the headers.
HttpCall WebRequests::PostRequest(std::string url, std::string body, HttpHeaders headers, ResponseHandler handler,
                                  int timeout)
{
    return Send({"POST", std::move(url), std::move(headers), std::move(body), double(timeout)}, std::move(handler));
}

HttpCall WebRequests::PutRequest(std::string url, std::string body, HttpHeaders headers, ResponseHandler handler,
                                 int timeout)
{
    return Send({"PUT", std::move(url), std::move(headers), std::move(body), double(timeout)}, std::move(handler));
}

// Hands on its own time-out, 15 seconds by default, so the 10 of GetRequest does not apply here.
HttpCall WebRequests::GetRequestVNServer(std::string_view urlPathAndQuery, HttpHeaders headers, ResponseHandler handler,
                                         bool isDevEnv, int timeout)
{
    return GetRequest(GenerateVNServerUrl(urlPathAndQuery, isDevEnv), std::move(headers), std::move(handler), timeout);
}

HttpCall WebRequests::PostRequestVNServer(std::string_view urlPathAndQuery, std::string body, HttpHeaders headers,
                                          ResponseHandler handler, bool isDevEnv, int timeout)
{
    return PostRequest(GenerateVNServerUrl(urlPathAndQuery, isDevEnv), std::move(body), std::move(headers),
                       std::move(handler), timeout);
}

// Joins the two parts without adding a separator or escaping anything, so the query must arrive
// encoded.
std::string WebRequests::GenerateVNServerUrl(std::string_view urlPathAndQuery, bool isDevEnv)
{
    return GetVNServerUrl(isDevEnv).append(urlPathAndQuery);
}

// The choice is made per call and not remembered: two requests in one run can go to different
// backends if their flags differ.
std::string WebRequests::GetVNServerUrl(bool isDevEnv)
{
    return Settings::Host(isDevEnv ? "backendDevelopment" : "backendProduction");
}

bool WebRequests::HasError(const HttpResponse& response)
{
    return response.IsNetworkError() || response.IsHttpError();
}

// The table is built on the first call and kept. A status that it lacks, such as 418, comes back
// as "418", so the result is never empty.
std::string WebRequests::StatusName(int status)
{
    static const std::map<int, std::string> names{{200, "OK"},
                                                  {201, "Created"},
                                                  {202, "Accepted"},
                                                  {204, "NoContent"},
                                                  {304, "NotModified"},
                                                  {400, "BadRequest"},
                                                  {401, "Unauthorized"},
                                                  {403, "Forbidden"},
                                                  {404, "NotFound"},
                                                  {405, "MethodNotAllowed"},
                                                  {408, "RequestTimeout"},
                                                  {409, "Conflict"},
                                                  {413, "RequestEntityTooLarge"},
                                                  {429, "TooManyRequests"},
                                                  {500, "InternalServerError"},
                                                  {501, "NotImplemented"},
                                                  {502, "BadGateway"},
                                                  {503, "ServiceUnavailable"},
                                                  {504, "GatewayTimeout"}};
    return names.contains(status) ? names.at(status) : std::to_string(status);
}

// Online does not prove that a server can be reached; Utils::CheckInternetConnection asks one.
InternetStatus WebRequests::GetInternetStatus()
{
    return Device::HasNetwork() ? InternetStatus::Online : InternetStatus::Offline;
}

// Not static like the others, because it implements IWebRequests and is called through an object.
void WebRequests::OpenURL(const std::string& url)
{
    Device::OpenUrl(url);
}

} // namespace VNCore
