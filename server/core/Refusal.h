#pragma once

#include "engine/wire/Frame.h"

#include <stdexcept>
#include <string>

namespace Server {

using Wire::Json;

namespace Status {
constexpr int Ok = 200;
constexpr int BadRequest = 400;
constexpr int Unauthorized = 401;
constexpr int Forbidden = 403;
constexpr int NotFound = 404;
constexpr int Conflict = 409;
constexpr int PreconditionFailed = 412;
constexpr int ServerError = 500;
} // namespace Status

/// Ends a request with an error answer and undoes whatever it had changed.
struct Refusal : std::runtime_error {
    Refusal(int httpStatus, const std::string& detail, int errorReason = 0)
        : std::runtime_error(detail), status(httpStatus), reason(errorReason)
    {
    }

    int status;
    /// The last two digits of the error's type, as in "errors/40099".
    int reason;
};

inline void Require(bool condition, int status, const std::string& detail)
{
    if (!condition)
        throw Refusal(status, detail);
}

// Members of a client's JSON object; a missing, mistyped or oversized one refuses the request.
std::string TextMember(const Json& object, const std::string& key, std::size_t maxSize = 2048);
int IntMember(const Json& object, const std::string& key, int low, int high);
std::vector<std::string> TextList(const Json& array);

} // namespace Server
