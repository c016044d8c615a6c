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

} // namespace Engine::Files
