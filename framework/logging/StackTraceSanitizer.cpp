#include "framework/logging/StackTraceSanitizer.h"

#include "framework/text/Format.h"

#include <QRegularExpression>

#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <filesystem>

namespace VNCore {
namespace {

constexpr int MaxFrames = 48;

/// Where the outermost logging call of this thread returns to.
thread_local const void* loggingCaller = nullptr;
constexpr std::array LogMethods{"Engine.Log:Write", "VNCore.Extensions:LogError", "VNCore.VNDebug:LogError",
                                "Engine.Log.Writer:"};

/// Turns "void A::B::C<int>(int)" into "A.B:C".
std::string FrameName(const char* symbol)
{
    static const QRegularExpression templateArguments("<(?:[^<>]++|(?R))*>");
    QString name = QString::fromStdString(Demangle(symbol)).remove(templateArguments).section('(', 0, 0);
    name = name.section(' ', -1);
    if (const qsizetype last = name.lastIndexOf("::"); last >= 0)
        name.remove(last, 1);
    return name.replace("::", ".").toStdString();
}

std::string Describe(void* address)
{
    Dl_info place{};
    if (dladdr(address, &place) == 0)
        return "?";
    if (place.dli_sname)
        return FrameName(place.dli_sname);
    return fmt::format("{}+{:#x}", std::filesystem::path(place.dli_fname).filename().string(),
                       std::uintptr_t(address) - std::uintptr_t(place.dli_fbase));
}

} // namespace

std::string CaptureStack()
{
    std::array<void*, MaxFrames> frames{};
    const int count = backtrace(frames.data(), MaxFrames);

    std::span<void*> stack = std::span(frames).first(count);
    if (const auto caller = std::ranges::find(stack, loggingCaller); caller != stack.end())
        stack = {caller, stack.end()};

    std::string lines;
    for (void* address : stack)
        lines += Describe(address) + '\n';
    return lines;
}

LoggingCall::LoggingCall(const void* returnAddress) : isOutermost(loggingCaller == nullptr)
{
    if (isOutermost)
        loggingCaller = returnAddress;
}

LoggingCall::~LoggingCall()
{
    if (isOutermost)
        loggingCaller = nullptr;
}

std::string StackTraceSanitizer::ClearStack(std::string_view stack)
{
    std::size_t start = 0;
    for (const char* marker : LogMethods) {
        if (const std::size_t lineEnd = stack.find('\n', stack.find(marker)); lineEnd != std::string_view::npos)
            start = std::max(start, lineEnd + 1);
    }
    return std::string(stack.substr(start));
}

} // namespace VNCore
