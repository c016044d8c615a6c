#pragma once

#include "framework/text/EnumNames.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace VNCore {

enum class VNStatusCode { UNDEFINED, OK, ERROR_NO_INTERNET, ERROR_OPERATION, OPERATION_CANCELLED, FILE_NOT_FOUND };

inline EnumNames<VNStatusCode> NamesOf(VNStatusCode)
{
    return {"UNDEFINED", "OK", "ERROR_NO_INTERNET", "ERROR_OPERATION", "OPERATION_CANCELLED", "FILE_NOT_FOUND"};
}

/// The error with which the library's modules report a failure.
class VNException : public std::runtime_error {
public:
    VNException(const std::string& message, VNStatusCode code, std::exception_ptr cause = nullptr)
        : std::runtime_error(message), errorCode(code), inner(std::move(cause))
    {
    }

    VNStatusCode ErrorCode() const { return errorCode; }
    std::exception_ptr InnerException() const { return inner; }

private:
    VNStatusCode errorCode;
    std::exception_ptr inner;
};

/// The error's type and message, then those of each error that caused it, one a line after " ---> ".
std::string FullText(const std::exception_ptr& error);

/// A failure as the data of an event.
struct ErrorEventArgs {
    VNStatusCode StatusCode = VNStatusCode::UNDEFINED;
    std::string ErrorMessage;
};

} // namespace VNCore
