#pragma once

#include "engine/core/Json.h"

#include <vector>

namespace VNCore {

/// The extra text resources of a project, for it to load itself.
struct LocalizationConfig {
    std::vector<std::string> LocalizationTextAssets;

    static void Members(auto& self, auto member) { member("LocalizationTextAssets", self.LocalizationTextAssets); }
};

namespace LocalizationUtils {

/// Fills the target's gaps, at every depth, from the source.
void MergeDictionaries(Engine::Json& target, const Engine::Json& source);
/// Null when the resource is missing or is not JSON.
Engine::Json ParseJson(std::string_view resource);

} // namespace LocalizationUtils
} // namespace VNCore
