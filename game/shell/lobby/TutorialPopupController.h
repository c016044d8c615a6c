#pragma once

#include "engine/animation/Animator.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Shows the pop-up that explains the game, and takes its scene away again.
class TutorialPopupController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float waitToCloseSeconds MEMBER waitToCloseSeconds)
    /// The one on the same object unless set.
    Q_PROPERTY(Engine::Animator* animator MEMBER animator)

public:
    Q_INVOKABLE void ClosePopup() { UnloadAfterWait(); }

private:
    void Start() override;
    Task<> UnloadAfterWait();

    float waitToCloseSeconds = 1;
    QPointer<Animator> animator;
    std::string sceneName;
};

} // namespace Zarvex
