/*
 * Serves resource bundles from the data directory in two steps: Describe gives a bundle's size,
 * checksum and download address, and Download gives the bytes. Both read the file through
 * ReadBundle, so the description is worked out from the file as it is at that moment.
 */
#include "server/services/Identity.h"
#include "server/services/Services.h"

#include <QFile>

#include <zlib.h>

namespace Server {
namespace {

constexpr auto BundleType = "application/octet-stream";
constexpr std::size_t ContentIdDigits = 32;
// The raw size counts these units rounded up: 1024 bytes give 1, and 1025 give (1025 + 1023) /
// 1024 = 2.
constexpr std::size_t Kilobyte = 1024;

std::string ReadBundle(const Backend& backend, const std::string& name)
{
    // Accepts "maps-1.2" but not "../maps" or "a/b", as a name may hold no slash and must not
    // start with a dot.
    static const QRegularExpression plainName(R"(\A\w[\w.-]*\z)");
    const bool mayExist = plainName.match(QString::fromStdString(name)).hasMatch() && !backend.options.dataDir.empty();
    QFile file(backend.options.dataDir / "bundles" / (name + ".rcc"));
    Require(mayExist && file.open(QIODevice::ReadOnly), Status::NotFound, "There is no such bundle");
    return file.readAll().toStdString();
}

Response Describe(Backend& backend, const Request& request)
{
    // Called for its refusal alone; the user id is not needed.
    GameUserOf(backend, request);
    const std::string& name = request.Parameter("name");
    const std::string bytes = ReadBundle(backend, name);
    const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return Json{{"dlc_name", name},
                {"url", backend.httpUrl + "/dlc/v1/files/" + name},
                {"content_type", BundleType},
                {"content_id", Fingerprint(bytes).substr(0, ContentIdDigits)},
                {"dlc_size", bytes.size()},
                {"raw_size", (bytes.size() + Kilobyte - 1) / Kilobyte},
                {"integrity", std::to_string(crc)},
                {"integrity_algorithm", "crc32"}};
}

Response Download(Backend& backend, const Request& request)
{
    return Response::Bytes(BundleType, ReadBundle(backend, request.Parameter("name")));
}

} // namespace

void AddBundleRoutes(Router& router, Backend& backend)
{
    AddRoute(router, backend, "GET", "/dlc/v1/dlcs/{name}/download", Describe);
    AddRoute(router, backend, "GET", "/dlc/v1/files/{name}", Download);
}

} // namespace Server
