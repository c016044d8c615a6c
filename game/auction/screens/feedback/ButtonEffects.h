#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// Flashes a particle effect for one second.
class ButtonParticle : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* particleFX MEMBER particleFX REQUIRED)

public:
    Q_INVOKABLE void ParticleEnter();

private:
    Task<> MyParticle();

    SceneObject particleFX;
};

/// Drives the value "Select" of its object's animator, with a click.
class ButtonSelect : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selectButton MEMBER selectButton)

public:
    Q_INVOKABLE void ToggleBool(bool btnSelect);

private:
    void Awake() override;

    bool selectButton = false;
};

/// Passes press and release on to its object's animator, and runs groups of Bursts.
class AnimationTrigger_FX : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> fxList READ fxList)

public:
    Q_INVOKABLE void OnPress();
    Q_INVOKABLE void OnRelease();
    Q_INVOKABLE void PlayFX(int fxIndex) { SetRunning(fxIndex, true); }
    Q_INVOKABLE void StopFX(int fxIndex) { SetRunning(fxIndex, false); }

private:
    void SetRunning(int fxIndex, bool running) const;

    SceneList<QQuickItem> fxList{this};
};

} // namespace Zarvex
