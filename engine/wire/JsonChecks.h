#pragma once

// nlohmann JSON checks its preconditions with assert(), which NDEBUG takes out of the players' build, where a const
// subscript of a missing member then reads past the end. This header comes before the library's wherever that is
// included (the shared precompiled headers and Frame.h), so that every build throws instead: such a use fails its test,
// and is a logged error for a player rather than a read of whatever lies there.

#ifdef INCLUDE_NLOHMANN_JSON_HPP_
#error "nlohmann/json.hpp was included before the checks of its preconditions"
#endif

#include <stdexcept>
#include <string>

namespace Wire {

[[noreturn]] inline void FailJsonPrecondition(const char* condition)
{
    throw std::logic_error(std::string("A JSON value was used against its precondition: ") + condition);
}

} // namespace Wire

#define JSON_ASSERT(condition) ((condition) ? void(0) : ::Wire::FailJsonPrecondition(#condition))
