/*
 * Keeps files for players in the store rather than on disk. Both handlers find the owner's
 * collection through FilesOf, which takes the user from the request's token, and use the path as
 * the key in it. Upload turns the bytes into Base64 and Download turns them back.
 */
#include "server/services/Identity.h"
#include "server/services/Services.h"

#include <QByteArray>

namespace Server {
namespace {

// 16,777,216 bytes, measured on the body as sent. The stored text is about a third longer, since
// Base64 makes 4 characters of 3 bytes.
constexpr std::size_t MaxFileSize = 16 * 1024 * 1024;

/// A path is only a key within its owner's collection, so it reaches neither the disk nor another user.
std::string FilesOf(const Backend& backend, const Request& request)
{
    return "files/" + GameUserOf(backend, request);
}

Response Upload(Backend& backend, const Request& request)
{
    const std::string files = FilesOf(backend, request);
    Require(request.body.size() <= MaxFileSize, Status::BadRequest, "The file is too large");
    // A JSON string has to be valid text, which arbitrary bytes are not.
    const std::string base64 = QByteArray::fromStdString(request.body).toBase64().toStdString();
    backend.store.Put(files, request.Parameter("path"),
                      {{"type", request.Header("Content-Type")},
                       {"metadata", request.Header("X-Storage-Metadata")},
                       {"bytes", base64}});
    return Json{{"name", request.Parameter("path")}, {"size", request.body.size()}};
}

Response Download(Backend& backend, const Request& request)
{
    const auto file = backend.store.Find(FilesOf(backend, request), request.Parameter("path"));
    Require(file.has_value(), Status::NotFound, "There is no such file");
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(file->at("bytes")));
    return Response::Bytes(file->at("type"), bytes.toStdString());
}

} // namespace

void AddCloudFileRoutes(Router& router, Backend& backend)
{
    AddRoute(router, backend, "PUT", "/storage/v1/files/{path...}", Upload);
    AddRoute(router, backend, "GET", "/storage/v1/files/{path...}", Download);
}

} // namespace Server
