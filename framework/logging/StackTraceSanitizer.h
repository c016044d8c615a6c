#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace VNCore {

/// An error that carries the stack of the place where it was logged.
class CustomStackException : public std::runtime_error {
public:
    CustomStackException(std::string stack, const std::string& message)
        : std::runtime_error(message), stackTrace(std::move(stack))
    {
    }

    const std::string& StackTrace() const { return stackTrace; }
    std::string ToString() const { return what() + ('\n' + stackTrace); }

private:
    std::string stackTrace;
};

/// The calling thread's stack, one frame a line and the innermost first: "VNCore.VNDebug:LogError".
std::string CaptureStack();

namespace StackTraceSanitizer {

/// Cuts off the frames of the logging functions, so that the reports of one fault group together.
std::string ClearStack(std::string_view stack);

} // namespace StackTraceSanitizer
} // namespace VNCore
