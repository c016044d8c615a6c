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

namespace Engine {

struct HttpCall::Transfer {
    bool isAborted = false;
    bool isTooLarge = false;
    std::int64_t received = 0;
    std::int64_t expected = 0;
};

namespace {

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

QNetworkReply* Open(const HttpRequest& request, const QUrl& url)
{
    QNetworkRequest outgoing(url);
    // Headers carry identity, which must not follow a redirect to another host.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.headers.empty()
                                                                        ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                        : QNetworkRequest::SameOriginRedirectPolicy);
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

HttpResponse Read(QNetworkReply& reply)
{
    // Qt numbers the failures of the connection below those that merely restate the status.
    const bool isBroken = reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isBroken || status == 0)
        return {.error = fmt::format("Cannot connect to destination host ({})",
                                     QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error()))};

    HttpResponse response{.status = status, .body = reply.readAll().toStdString()};
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.headers.emplace_back(name.toStdString(), value.toStdString());
    if (response.IsHttpError())
        response.error = fmt::format("HTTP {}", status);
    return response;
}

Task<HttpResponse> Exchange(HttpRequest request, std::shared_ptr<HttpCall::Transfer> transfer)
{
    const QUrl url(QString::fromStdString(request.url));
    if (const char* refusal = !Http::IsAllowed(url)  ? "The address is not an HTTPS address"
                              : HasDotSegment(url)   ? "The address has a dot segment"
                              : HasEmptySegment(url) ? "The address has an empty segment"
                              : std::ranges::any_of(request.headers, HasLineBreak) ? "A header holds a line break"
                                                                                   : nullptr) {
        co_await NextFrame();
        co_return {.error = refusal, .isRefused = true};
    }

    const std::unique_ptr<QNetworkReply> reply(Open(request, url));
    RunState<Network>().replies.push_back(reply.get());
    const auto forget = qScopeGuard([&] { std::erase(RunState<Network>().replies, reply.get()); });
    // What has come is kept until the end, so an answer without end would take all memory. The buffer counts what has
    // been decompressed, which the progress may not.
    const auto bound = [transfer, reply = reply.get(), limit = request.largestAnswer] {
        const std::int64_t buffered = reply->bytesAvailable();
        if (!transfer->isTooLarge && std::max({transfer->expected, transfer->received, buffered}) > limit) {
            transfer->isTooLarge = true;
            reply->abort();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress,
                     [transfer, bound](qint64 received, qint64 expected) {
                         transfer->received = received;
                         transfer->expected = expected;
                         bound();
                     });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, bound);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, [transfer, reply = reply.get(), bound] {
        transfer->expected = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        bound();
    });

    const double deadline = Time::Unscaled() + request.timeout;
    const auto isLate = [&] { return request.timeout > 0 && Time::Unscaled() >= deadline; };
    const std::int64_t frame = Time::Frame();
    co_await Until([&] { return Time::Frame() > frame && (reply->isFinished() || transfer->isAborted || isLate()); });

    if (transfer->isTooLarge)
        co_return {.error = fmt::format("The answer is larger than {} bytes", request.largestAnswer),
                   .isTooLarge = true};
    if (reply->isFinished() && !transfer->isAborted)
        co_return Read(*reply);
    reply->abort();
    co_return {.error = transfer->isAborted ? "Request aborted" : "Request timeout"};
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
    return url.scheme() == "data" || url.scheme() == "blob" || IsAllowed(url);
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
