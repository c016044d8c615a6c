#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Puts values in the place of {0}, {1} and so on, in a text that is only known at run time.
/// A doubled brace stands for a single one, and a placeholder without a value stays as it is.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values);

} // namespace Engine
