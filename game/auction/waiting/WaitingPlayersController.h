#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Tells the waiting room's animator how many rivals have come, and lets the player back out.
class WaitingPlayersController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Animator* myAnimator MEMBER myAnimator REQUIRED)
    Q_PROPERTY(Engine::Button* cancelButton MEMBER cancelButton REQUIRED)

private:
    void Awake() override;
    void Update() override;
    void OnCancelClicked();

    QPointer<Animator> myAnimator;
    QPointer<Button> cancelButton;
};

} // namespace Zarvex
