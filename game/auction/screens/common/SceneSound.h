#pragma once

#include "game/core/Zarvex.h"
#include "game/core/audio/Sounds.h"

namespace Zarvex {

/// Lets a scene play sounds: `Call { target: sounds; method: "Play"; argument: "sfx_gavel" }`.
class SceneSound : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Play(const QString& name) { PlaySound(name.toStdString()); }
};

} // namespace Zarvex
