#pragma once

#include "game/core/Zarvex.h"

#include <stdexcept>
#include <string>

namespace Zarvex {

/// What the three failures of a backend call share. Catch one of those: each calls for something else.
class BackendException : public std::runtime_error {
public:
    std::string ToString() const { return what(); }

    int StatusCode;
    /// The body of the answer.
    std::string RequestMessage;

protected:
    BackendException(std::string_view title, std::string_view typeName, int responseCode, std::string requestMessage,
                     std::string_view error = {});
};

/// A call that got no answer, or one outside 200 to 299.
class RequestFailureException : public BackendException {
public:
    /// `error` says why no answer came, if none did; `wasRefused` that the request never left.
    RequestFailureException(int responseCode, std::string requestMessage, std::string error = {},
                            bool wasRefused = false);

    std::string Error;
    bool WasRefused;
};

/// The server demands a newer client. The router is already on its way to say so.
class RequiredUpdateException : public BackendException {
public:
    RequiredUpdateException(int responseCode, std::string requestMessage);
};

/// The server is in maintenance. The router is already on its way to say so.
class ServerMaintenanceException : public BackendException {
public:
    explicit ServerMaintenanceException(int responseCode = 0, std::string requestMessage = {});
};

// Both are dispatched by type alone.
struct RequiredUpdateSignal : Signal {};
struct ServerMaintenanceSignal : Signal {};

namespace HttpStatusCodeUtils {

/// Whether the request itself is wrong, so that sending it again cannot help.
constexpr bool IsStatusCodeClientRequestError(int httpStatusCode)
{
    return httpStatusCode >= 400 && httpStatusCode < 500 && httpStatusCode != 429;
}

} // namespace HttpStatusCodeUtils
} // namespace Zarvex
