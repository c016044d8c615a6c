/*
 * Merges nested JSON so that what the target already holds wins, and loads a resource with null
 * for a failure.
 */
#include "modules/localization/LocalizationUtils.h"

#include "engine/device/Resources.h"

namespace VNCore {

using Engine::Json;

void LocalizationUtils::MergeDictionaries(Json& target, const Json& source)
{
    // For a missing key, target[key] below creates a null, which the recursive call then fills
    // here.
    if (target.is_null()) {
        target = source;
    } else if (target.is_object() && source.is_object()) {
        for (const auto& [key, value] : source.items())
            MergeDictionaries(target[key], value);
    }
}

Json LocalizationUtils::ParseJson(std::string_view resource)
{
    return Engine::Resources::LoadJson(resource).value_or(Json());
}

} // namespace VNCore
