#pragma once

#include "engine/objects/SceneObject.h"

namespace Engine {

/// What an item, or a 3D node's collider, covers of the screen. Empty for a node without a collider.
QRectF ScreenRect(SceneObject object);

} // namespace Engine
