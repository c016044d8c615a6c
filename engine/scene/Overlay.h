#pragma once

#include "engine/objects/Group.h"

namespace Engine {

/// A part of a scene that fills the screen on a layer of its own, so that other scenes can lie between the two.
class Overlay : public Engine::Group {
    Q_OBJECT
    QML_ELEMENT

private:
    void componentComplete() override;
};

} // namespace Engine
