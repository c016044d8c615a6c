#pragma once

#include "engine/net/Http.h"
#include "framework/VNCore.h"
#include "framework/text/EnumNames.h"

#include <functional>

namespace VNCore {

enum class InternetStatus { Online, Offline };

inline EnumNames<InternetStatus> NamesOf(InternetStatus)
{
    return {"Online", "Offline"};
}

/// Opens addresses outside the app.
class IWebRequests {
public:
    virtual ~IWebRequests() = default;

    virtual void OpenURL(const std::string& url) = 0;
};

/// HTTP requests with time-outs in seconds. Await the call or pass a handler: every outcome is a response.
class WebRequests final : public IWebRequests {
public:
    using ResponseHandler = std::function<void(const HttpResponse&)>;

    /// JSON both ways, and the app's bundle identifier. No request adds these by itself.
    static HttpHeaders BaseHeader();

    static HttpCall GetRequest(std::string url, HttpHeaders headers, ResponseHandler handler = {}, int timeout = 10);
    static HttpCall PostRequest(std::string url, std::string body, HttpHeaders headers, ResponseHandler handler = {},
                                int timeout = 10);
    static HttpCall PutRequest(std::string url, std::string body, HttpHeaders headers, ResponseHandler handler = {},
                               int timeout = 10);

    /// Requests to the platform's backend; the path starts with "/".
    static HttpCall GetRequestVNServer(std::string_view urlPathAndQuery, HttpHeaders headers, ResponseHandler handler,
                                       bool isDevEnv, int timeout = 15);
    static HttpCall PostRequestVNServer(std::string_view urlPathAndQuery, std::string body, HttpHeaders headers,
                                        ResponseHandler handler, bool isDevEnv, int timeout = 30);
    static std::string GenerateVNServerUrl(std::string_view urlPathAndQuery, bool isDevEnv);
    static std::string GetVNServerUrl(bool isDevEnv);

    /// No answer came, or its status is 400 or above.
    static bool HasError(const HttpResponse& response);
    /// "Forbidden" for 403; the number for a status without a name.
    static std::string StatusName(int status);
    /// What the device says of its network; no server is asked.
    static InternetStatus GetInternetStatus();

    void OpenURL(const std::string& url) override;
};

} // namespace VNCore
