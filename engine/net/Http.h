#pragma once

#include "engine/flow/Task.h"

#include <QUrl>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Names and values, in the order in which they travel.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// As much as a JSON answer, a page or a picture may hold.
constexpr std::int64_t LargestAnswer = 4 << 20;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// Real seconds on the engine's clock; 0 waits for ever.
    double timeout = 0;
    /// Bytes that the answer's body may hold; a larger one, or one that announces more, fails the request at once. A
    /// download gives the size that it was told of.
    std::int64_t largestAnswer = LargestAnswer;
};

struct HttpResponse {
    /// 0 when no complete answer came.
    int status = 0;
    HttpHeaders headers;
    std::string body;
    /// Empty on success. It never holds the address, which may carry a secret.
    std::string error;
    /// The body would have held more than the request allowed.
    bool isTooLarge = false;
    /// The request never left, as its address or a header broke the rules above: sending it again cannot help.
    bool isRefused = false;

    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 400; }
    bool IsSuccess() const { return status >= 200 && status <= 299; }
    /// Whatever the case of its name.
    std::optional<std::string> Header(std::string_view name) const;
};

/// A request that never left, as an error of a caller that throws one: sending it again cannot help.
class RefusedRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A request under way. It never fails and is never done at once: every outcome is a response.
class HttpCall : public Task<HttpResponse> {
public:
    struct Transfer;

    HttpCall() = default;
    HttpCall(Task<HttpResponse> response, std::shared_ptr<Transfer> running);

    void Abort() const;
    /// From 0 to 1.
    float Progress() const;
    std::int64_t DownloadedBytes() const;

private:
    std::shared_ptr<Transfer> transfer;
};

namespace Http {

/// HTTPS, or HTTP on loopback, and with a host: the only addresses that the game opens, and that its web view loads.
bool IsAllowed(const QUrl& url);

/// What a page in the web view may load: what IsAllowed allows, WebSockets by the same rule ("wss:", and "ws:" on
/// loopback), and what it holds itself ("data:" and "blob:").
bool MayPageLoad(const QUrl& url);

/// Refuses all but HTTPS and loopback HTTP, paths with "." or ".." segments or empty ones (a trailing "/" too), and
/// headers with line breaks, as a network error. Follows a few redirects, each to an address that it would open and no
/// less safe than the last, and to the same server when the request carries headers; any other fails the request.
HttpCall Send(HttpRequest request);

/// Percent-encodes text as one path segment or query value. Nothing keeps "." or ".." one segment (Qt reads "%2E" as
/// a dot), and empty text makes none, so a request with any of these as a segment is refused.
std::string Escape(std::string_view text);

/// The requests that wait for their server.
int InFlight();

} // namespace Http
} // namespace Engine
