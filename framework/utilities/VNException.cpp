/*
 * Builds one text from an error and its chain of causes by rethrowing each link, since a
 * std::exception_ptr gives no other way to see what it holds.
 */
#include "framework/utilities/VNException.h"

#include "framework/text/Format.h"

#include <cxxabi.h>

namespace VNCore {

std::string FullText(const std::exception_ptr& error)
{
    std::string text;
    for (std::exception_ptr cause = error; cause;) {
        if (!text.empty())
            text += "\n ---> ";
        try {
            // The exchange empties cause before the throw, so the loop ends unless a handler finds
            // a deeper error to go on with.
            std::rethrow_exception(std::exchange(cause, nullptr));
        } catch (const std::exception& exception) {
            text += fmt::format("{}: {}", Demangle(abi::__cxa_current_exception_type()->name()), exception.what());
            if (const auto* failure = dynamic_cast<const VNException*>(&exception))
                cause = failure->InnerException();
            else if (const auto* nested = dynamic_cast<const std::nested_exception*>(&exception))
                cause = nested->nested_ptr();
        } catch (...) {
            text += Demangle(abi::__cxa_current_exception_type()->name());
        }
    }
    return text;
}

} // namespace VNCore
