#pragma once

#include "framework/VNCore.h"

namespace VNCore {

/// The usual things for an animation's Calls to do.
class DefaultAnimActions : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float timeToResetClipEndedFlag MEMBER timeToResetClipEndedFlag)

public:
    Q_INVOKABLE void DestroyParent() { Object().Parent().Destroy(); }
    Q_INVOKABLE void DestroyObject() { Object().Destroy(); }
    /// In real seconds.
    Q_INVOKABLE void DestroyDelayed(float delay);
    Q_INVOKABLE void Hide() { Object().SetActive(false); }

    Q_INVOKABLE void AnimationEnded();
    Q_INVOKABLE void ResetClipEndedFlag() { hasClipEnded = false; }
    Q_INVOKABLE void ClearEvents() { OnAnimationEnded.Clear(); }

    /// True for a short time after AnimationEnded.
    bool animationClipEnded() const { return hasClipEnded; }

    /// Loses its handlers when the behaviour is disabled.
    Event<> OnAnimationEnded;

private:
    void Update() override;
    void OnDisable() override { ClearEvents(); }

    float timeToResetClipEndedFlag = 0.1f;
    bool hasClipEnded = false;
    float sinceClipEnded = 0;
};

} // namespace VNCore
