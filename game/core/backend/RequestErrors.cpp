#include "game/core/backend/RequestErrors.h"

namespace Zarvex {

BackendException::BackendException(std::string_view title, std::string_view typeName, int responseCode,
                                   std::string requestMessage)
    : runtime_error(fmt::format("{} \n StatusCode: {} \n  RequestMessage: {} \n {}", title, responseCode,
                                requestMessage, typeName)),
      StatusCode(responseCode), RequestMessage(std::move(requestMessage))
{
}

RequestFailureException::RequestFailureException(int responseCode, std::string requestMessage)
    : BackendException("Request Failure!", "RequestFailureException", responseCode, std::move(requestMessage))
{
}

RequiredUpdateException::RequiredUpdateException(int responseCode, std::string requestMessage)
    : BackendException("Required Update!", "RequiredUpdateException", responseCode, std::move(requestMessage))
{
}

ServerMaintenanceException::ServerMaintenanceException(int responseCode, std::string requestMessage)
    : BackendException("Server is in Maintenance Mode!", "ServerMaintenanceException", responseCode,
                       std::move(requestMessage))
{
}

} // namespace Zarvex
