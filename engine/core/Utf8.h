#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The first `count` characters of a UTF-8 text, cut between characters and never inside one.
std::string FirstCharacters(std::string_view text, int count);

} // namespace Engine
