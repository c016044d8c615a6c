#pragma once

#include "engine/objects/SceneObject.h"

#include <optional>

/// What a player would see on the screen, and what a finger would hit.
namespace Engine::Inspection {

/// Every object that is shown, from the back to the front.
std::vector<SceneObject> VisibleObjects();

/// Empty for a 3D node without a collider.
QRectF ScreenRect(SceneObject object);
std::optional<std::string> TextOf(SceneObject object);
/// A point at which a press reaches the object and would do something.
std::optional<QPointF> TapPoint(SceneObject object);

} // namespace Engine::Inspection
