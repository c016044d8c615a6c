#pragma once

#include "engine/objects/Group.h"

namespace Engine {

/// The root of every scene file; it fills the screen. Scenes are drawn by `z` (see Layer.qml), then in load order.
class Scene : public Engine::Group {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Engine
