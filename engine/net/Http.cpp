#include "engine/net/Http.h"

#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Engine {

struct HttpCall::Transfer {
    bool isAborted = false;
    bool isTooLarge = false;
    /// The request has gone whole, so that a failure after it is the server's.
    bool isSent = false;
    std::int64_t received = 0;
    std::int64_t expected = 0;
};

namespace {

/// Far more than an honest server sends, and few enough that a loop of redirects ends at once.
constexpr int MostRedirects = 5;

struct Network {
    QNetworkAccessManager manager;
    std::vector<QNetworkReply*> replies;
};

/// Qt resolves "." and ".." segments, percent-encoded ones too, before it sends a request, which would then reach
/// another address than the one written.
bool HasDotSegment(const QUrl& url)
{
    return url.adjusted(QUrl::NormalizePathSegments).path() != url.path();
}

/// An empty id would leave an empty segment, and the request would reach the collection instead of the item.
bool HasEmptySegment(const QUrl& url)
{
    const QString path = url.path(QUrl::FullyEncoded);
    return path.contains("//") || (path.size() > 1 && path.endsWith('/'));
}

bool HasLineBreak(const HttpHeaders::value_type& header)
{
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

bool IsSameOrigin(const QUrl& url, const QUrl& other)
{
    return url.scheme() == other.scheme() && url.host() == other.host() && url.port() == other.port();
}

QNetworkReply* Open(const HttpRequest& request, const QUrl& url)
{
    QNetworkRequest outgoing(url);
    // Exchange follows redirects itself, checking each address that one leads to as it checks the first.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Qt's own guard fails a well compressed answer only past a size of its choosing and without saying why; the bound
    // on what the body holds once it is decompressed takes its place (Answer).
    outgoing.setDecompressedSafetyCheckThreshold(-1);
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray(value.c_str()));

    // Only the caller's headers are set. Qt adds those that frame the message (Host, Content-Length, Connection) and,
    // when the caller gives none of its own, User-Agent, Accept-Language and Accept-Encoding, which it cannot leave
    // out. For its own POST it would also invent a form's content type, so every body goes as a custom verb.
    QNetworkAccessManager& manager = RunState<Network>().manager;
    if (request.method == "GET")
        return manager.get(outgoing);
    return manager.sendCustomRequest(outgoing, request.method.c_str(), QByteArray::fromStdString(request.body));
}

/// Whether Qt reports the error only because of the answer's status, which the response carries anyway. Qt gives these
/// numbers to error statuses; given to any other answer, as for a body that could not be decompressed, they are
/// failures of the exchange, as are all others (a broken framing, a connection lost midway).
bool RestatesStatus(QNetworkReply::NetworkError error, int status)
{
    const bool isContentOrServerError =
        (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
        error == QNetworkReply::ProtocolInvalidOperationError ||
        (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    return status >= 400 && isContentOrServerError;
}

/// Qt reports a closed connection for an answer that it cannot read as much as for none at all: a status line that is
/// not HTTP, or a body shorter than its length, ends the exchange as the server's close does. What had come by then
/// tells them apart from a server that was never reached.
HttpResponse Read(QNetworkReply& reply, std::string body, bool isSent)
{
    const QNetworkReply::NetworkError error = reply.error();
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const char* errorName = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    if (status == 0 || (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)) {
        if (!reply.rawHeaderList().isEmpty())
            return {.error =
                        fmt::format("The answer is broken, as the connection closed before its end ({})", errorName)};
        if (isSent && error == QNetworkReply::RemoteHostClosedError)
            return {.error = fmt::format("The server closed the connection without an answer that can be read ({})",
                                         errorName)};
        return {.error = fmt::format("Cannot connect to destination host ({})", errorName)};
    }
    if (error != QNetworkReply::NoError && !RestatesStatus(error, status))
        return {.error = fmt::format("The answer is broken ({})", errorName)};

    HttpResponse response{.status = status, .body = std::move(body)};
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.headers.emplace_back(name.toStdString(), value.toStdString());
    if (response.IsHttpError())
        response.error = fmt::format("HTTP {}", status);
    return response;
}

/// One request to one address, and its answer as it came, a redirect too.
Task<HttpResponse> Answer(HttpRequest request, QUrl url, std::shared_ptr<HttpCall::Transfer> transfer, double deadline)
{
    *transfer = {.isAborted = transfer->isAborted};
    std::string body;
    const std::unique_ptr<QNetworkReply> reply(Open(request, url));
    RunState<Network>().replies.push_back(reply.get());
    const auto forget = qScopeGuard([&] { std::erase(RunState<Network>().replies, reply.get()); });
    // Qt's network thread reads on while this one draws a frame, and it would keep all that came meanwhile: it may
    // hold no more than the bound, and one byte over it shows that the answer is too large.
    const std::int64_t limit = request.largestAnswer;
    reply->setReadBufferSize(limit + 1);
    const auto tooLarge = [transfer, reply = reply.get()] {
        transfer->isTooLarge = true;
        reply->abort();
    };
    // What has come is taken at once, and decompressed as it is taken, a piece at a time, so that neither a body
    // without end nor a small one that swells holds more than the bound.
    const auto take = [&body, transfer, reply = reply.get(), limit, tooLarge] {
        constexpr std::int64_t Piece = 64 << 10;
        while (!transfer->isTooLarge && reply->isOpen()) {
            const std::size_t held = body.size();
            body.resize(held + std::size_t(std::min(Piece, limit + 1 - std::int64_t(held))));
            const qint64 taken = reply->read(body.data() + held, qint64(body.size() - held));
            body.resize(held + std::size_t(std::max<qint64>(taken, 0)));
            if (std::int64_t(body.size()) > limit)
                tooLarge();
            else if (taken <= 0)
                return;
        }
    };
    const auto bound = [transfer, limit, tooLarge] {
        if (!transfer->isTooLarge && std::max(transfer->expected, transfer->received) > limit)
            tooLarge();
    };
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress,
                     [transfer, bound](qint64 received, qint64 expected) {
                         transfer->received = received;
                         transfer->expected = expected;
                         bound();
                     });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, take);
    QObject::connect(reply.get(), &QNetworkReply::requestSent, [transfer] { transfer->isSent = true; });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, [transfer, reply = reply.get(), bound] {
        transfer->expected = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        bound();
    });

    const auto isLate = [&] { return request.timeout > 0 && Time::Unscaled() >= deadline; };
    const std::int64_t frame = Time::Frame();
    co_await Until([&] { return Time::Frame() > frame && (reply->isFinished() || transfer->isAborted || isLate()); });

    if (reply->isFinished() && !transfer->isAborted)
        take();
    if (transfer->isTooLarge)
        co_return {.error = fmt::format("The answer is larger than {} bytes", limit), .isTooLarge = true};
    if (reply->isFinished() && !transfer->isAborted)
        co_return Read(*reply, std::move(body), transfer->isSent);
    reply->abort();
    co_return {.error = transfer->isAborted ? "Request aborted" : "Request timeout"};
}

/// Where a redirect leads, if the response is one.
std::optional<QUrl> RedirectTarget(const HttpResponse& response, const QUrl& url)
{
    const std::optional<std::string> location = response.Header("Location");
    if (!location || !std::set{301, 302, 303, 307, 308}.contains(response.status))
        return std::nullopt;
    return url.resolved(QUrl(QString::fromStdString(*location)));
}

Task<HttpResponse> Exchange(HttpRequest request, std::shared_ptr<HttpCall::Transfer> transfer)
{
    QUrl url(QString::fromStdString(request.url));
    if (const char* refusal = !Http::IsAllowed(url)  ? "The address is not an HTTPS address"
                              : HasDotSegment(url)   ? "The address has a dot segment"
                              : HasEmptySegment(url) ? "The address has an empty segment"
                              : std::ranges::any_of(request.headers, HasLineBreak) ? "A header holds a line break"
                                                                                   : nullptr) {
        co_await NextFrame();
        co_return {.error = refusal, .isRefused = true};
    }

    const double deadline = Time::Unscaled() + request.timeout;
    for (int redirects = 0;; ++redirects) {
        HttpResponse response = co_await Answer(request, url, transfer, deadline);
        const std::optional<QUrl> target = RedirectTarget(response, url);
        if (!target)
            co_return response;
        if (redirects == MostRedirects)
            co_return {.error = "The answer leads on through too many redirects"};
        // No redirect may lead to an address that the game would not open itself, nor from HTTPS to loopback HTTP;
        // and headers carry identity, which must not follow one to another server.
        const bool isLessSafe = url.scheme() == "https" && target->scheme() != "https";
        if (!Http::IsAllowed(*target) || isLessSafe || (!request.headers.empty() && !IsSameOrigin(url, *target)))
            co_return {.error = "The answer leads to an address that the game does not open"};
        // As browsers do: only these two send the same request again.
        if (response.status != 307 && response.status != 308 && request.method != "GET") {
            request.method = "GET";
            request.body.clear();
        }
        url = *target;
    }
}

} // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const
{
    for (const auto& [key, value] : headers) {
        if (qstrnicmp(key.data(), qsizetype(key.size()), name.data(), qsizetype(name.size())) == 0)
            return value;
    }
    return std::nullopt;
}

HttpCall::HttpCall(Task<HttpResponse> response, std::shared_ptr<Transfer> running)
    : Task(std::move(response)), transfer(std::move(running))
{
}

void HttpCall::Abort() const
{
    if (transfer)
        transfer->isAborted = true;
}

float HttpCall::Progress() const
{
    if (IsDone())
        return 1;
    return transfer && transfer->expected > 0 ? float(transfer->received) / float(transfer->expected) : 0;
}

std::int64_t HttpCall::DownloadedBytes() const
{
    return transfer ? transfer->received : 0;
}

HttpCall Http::Send(HttpRequest request)
{
    const auto transfer = std::make_shared<HttpCall::Transfer>();
    return {Exchange(std::move(request), transfer), transfer};
}

bool Http::IsAllowed(const QUrl& url)
{
    const bool isLoopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == "https" || (url.scheme() == "http" && isLoopback));
}

bool Http::MayPageLoad(const QUrl& url)
{
    if (url.scheme() == "data" || url.scheme() == "blob")
        return true;
    // A WebSocket begins as a request of the scheme that it upgrades, and is held to its rule.
    QUrl request = url;
    if (url.scheme() == "wss")
        request.setScheme("https");
    else if (url.scheme() == "ws")
        request.setScheme("http");
    return IsAllowed(request);
}

std::string Http::Escape(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size())).toPercentEncoding().toStdString();
}

int Http::InFlight()
{
    return int(std::ranges::count_if(RunState<Network>().replies, &QNetworkReply::isRunning));
}

} // namespace Engine
