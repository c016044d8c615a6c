#pragma once

#include "framework/instances/VNSingleton.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Starts the library with the game's hooks, behind the splash screen.
class VNInitialization : public Engine::Behaviour, public VNCore::VNSingleton<VNInitialization> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* splashLoadingScreen MEMBER splashLoadingScreen REQUIRED)

    void Awake() override { BecomeInstance(); }
    void Start() override;

    QPointer<Template> splashLoadingScreen;
};

} // namespace Zarvex
