#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>

/// Completes a remote value with its packaged default. Whatever is written back has every scalar as a string.
namespace VNCore::RemoteConfigFallbackStrategy {

/// None when neither text can be read.
std::optional<std::string> Complement(const std::optional<std::string>& remoteValue, const std::string& defaultValue);
/// Merges objects member by member; arrays and scalars stay the remote's.
Engine::Json ComplementObjects(Engine::Json remoteJson, const Engine::Json& defaultJson);
/// Only logs.
void ThrowTypeMismatch(const std::string& remoteValue, const std::string& defaultValue);

/// The same value with each scalar turned into its text.
Engine::Json Untyped(Engine::Json value);

} // namespace VNCore::RemoteConfigFallbackStrategy
