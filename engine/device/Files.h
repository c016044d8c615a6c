#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

enum class Access { Usual, OwnerOnly };

/// None when the file cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces the file whole or not at all, creating its folder. Throws std::runtime_error when it cannot.
void Write(const std::filesystem::path& file, std::string_view bytes, Access access = Access::Usual);

/// Renames a damaged file to "<file>.damaged", or "<file>.damaged-2" and on when that is taken, so that it can be
/// looked at later and a new one can take its place. Gives the new name; throws std::runtime_error when it cannot.
std::filesystem::path SetAside(const std::filesystem::path& file);

} // namespace Engine::Files
