/*
 * Builds the one text that what() and ToString give for a failed backend call. The derived
 * constructors pass a fixed title and type name to the base, which formats them with the status
 * and the body and also keeps those two as fields for handlers.
 */
#include "game/core/backend/RequestErrors.h"

namespace Zarvex {

// Without an answer the status and the body say nothing, so the reason comes in their place.
BackendException::BackendException(std::string_view title, std::string_view typeName, int responseCode,
                                   std::string requestMessage, std::string_view error)
    : runtime_error(fmt::format("{} \n StatusCode: {} \n  RequestMessage: {} \n {}{}", title, responseCode,
                                requestMessage, error.empty() || responseCode != 0 ? "" : fmt::format("{} \n ", error),
                                typeName)),
      StatusCode(responseCode), RequestMessage(std::move(requestMessage))
{
}

// The base is built before the members, so it has read `error` through its view by the time the
// string is moved into Error.
RequestFailureException::RequestFailureException(int responseCode, std::string requestMessage, std::string error,
                                                 bool wasRefused)
    : BackendException("Request Failure!", "RequestFailureException", responseCode, std::move(requestMessage), error),
      Error(std::move(error)), WasRefused(wasRefused)
{
}

RequiredUpdateException::RequiredUpdateException(int responseCode, std::string requestMessage)
    : BackendException("Required Update!", "RequiredUpdateException", responseCode, std::move(requestMessage))
{
}

// Passes no reason to the base, so even with the default status of 0 the text has no line for one.
ServerMaintenanceException::ServerMaintenanceException(int responseCode, std::string requestMessage)
    : BackendException("Server is in Maintenance Mode!", "ServerMaintenanceException", responseCode,
                       std::move(requestMessage))
{
}

} // namespace Zarvex
