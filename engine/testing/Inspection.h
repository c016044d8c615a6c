#pragma once

#include "engine/objects/SceneObject.h"
#include "engine/world/ScreenRect.h"

#include <optional>

/// What a player would see on the screen, and what a finger would hit.
namespace Engine::Inspection {

/// Every object that is shown, from the back to the front.
std::vector<SceneObject> VisibleObjects();

std::optional<std::string> TextOf(SceneObject object);
/// A point at which a press reaches the object and would do something.
std::optional<QPointF> TapPoint(SceneObject object);

} // namespace Engine::Inspection
