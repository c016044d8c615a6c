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

/// The calling thread's stack, one frame a line and the innermost first: "VNCore.VNDebug:LogError". Inside a logging
/// call it starts at the frame that made that call. A frame of a function without a symbol is its file and the offset
/// at which the function starts, "libQt6Core.so.6+0x30a2c0", whichever of its calls the frame is at; and its file alone
/// where not even its start is known.
std::string CaptureStack();

/// Marks the calling thread as inside one of the library's logging calls until it ends. Each such call creates one
/// with its own return address, and must never be inlined: the outermost then names the frame that logged, whatever
/// the optimiser made of the calls in between, which may leave none of their frames on the stack.
class LoggingCall {
public:
    explicit LoggingCall(const void* returnAddress);
    ~LoggingCall();
    LoggingCall(const LoggingCall&) = delete;
    LoggingCall& operator=(const LoggingCall&) = delete;

private:
    bool isOutermost;
};

namespace StackTraceSanitizer {

/// A symbol as a frame of a stack: "Namespace.Class:Method", without template arguments, parameters, ABI tags or
/// clone suffixes, so that a function's frames read the same from build to build. A lambda is named after the function
/// that holds it, as "Namespace.Class:Method.lambda", and the parts of a coroutine after that coroutine.
std::string FrameName(std::string_view symbol);

/// Cuts off the frames of the logging functions, so that the reports of one fault group together.
std::string ClearStack(std::string_view stack);

} // namespace StackTraceSanitizer
} // namespace VNCore
