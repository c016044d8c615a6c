/*
 * Looks up a request's headers and query items by name, and builds the answers that carry raw
 * bytes or a refusal.
 */
#include "server/http/Request.h"

#include <QHttpServerResponder>
#include <QMetaEnum>

#include <fmt/format.h>

namespace Server {

std::string Request::Header(const std::string& name) const
{
    // The stored names are in lower case, so a lookup of "Content-Type" has to become
    // "content-type" to match.
    const auto header = headers.find(QByteArray::fromStdString(name).toLower().toStdString());
    return header == headers.end() ? "" : header->second;
}

std::string Request::Query(const std::string& name) const
{
    const auto item = query.find(name);
    return item == query.end() ? "" : item->second;
}

Response Response::Bytes(std::string contentType, std::string bytes)
{
    Response response;
    response.contentType = std::move(contentType);
    response.body = std::move(bytes);
    return response;
}

Response Response::Error(const Refusal& refusal)
{
    // Status 404 with reason 7 gives the type "errors/40407", as the reason is padded to two
    // digits.
    Response response(Json{{"type", fmt::format("errors/{}{:02}", refusal.status, refusal.reason)},
                           {"title", ReasonPhrase(refusal.status)},
                           {"detail", refusal.what()}});
    response.status = refusal.status;
    return response;
}

std::string ReasonPhrase(int status)
{
    // This is the enumerator's own name, so 404 gives "NotFound" without a space; a value outside
    // the enumeration gives null.
    const char* name = QMetaEnum::fromType<QHttpServerResponder::StatusCode>().valueToKey(status);
    return name ? name : "Unknown";
}

} // namespace Server
