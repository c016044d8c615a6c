/*
 * Appends posted JSON log records, one per line, to a file in the data directory, provided that
 * the token in the path matches the configured one.
 */
#include "server/services/Services.h"

#include <fstream>

namespace Server {
namespace {

Response TakeRecord(Backend& backend, const Request& request)
{
    const Options& options = backend.options;
    // Without a data directory there is nowhere to write, so that setup is refused just like a
    // wrong token.
    Require(MatchesSecret(request.Parameter("token"), options.logToken) && !options.dataDir.empty(), Status::Forbidden,
            "The intake does not take this token");
    const Json record = request.JsonBody();
    Require(record.is_object(), Status::BadRequest, "Expected one log record");

    // Append mode keeps the earlier records. The flush by std::endl comes before the check, so a
    // write that fails only on flushing is still reported.
    std::ofstream log(options.dataDir / "logs.jsonl", std::ios::app);
    log << Wire::WriteJson(record) << std::endl;
    Require(log.good(), Status::ServerError, "The record could not be written");
    return {};
}

} // namespace

void AddLogIntakeRoutes(Router& router, Backend& backend)
{
    AddRoute(router, backend, "POST", "/v1/input/{token}", TakeRecord);
}

} // namespace Server
