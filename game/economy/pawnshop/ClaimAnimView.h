#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Counts up the money and the tokens of a claim. Its object is active only meanwhile.
class ClaimAnimView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* scValueText MEMBER scValueText REQUIRED)
    Q_PROPERTY(Engine::Label* pawnTokensValueText MEMBER pawnTokensValueText REQUIRED)
    Q_PROPERTY(Engine::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(float countDurationSeconds MEMBER countDurationSeconds)

public:
    /// Starts over when an earlier claim is still being shown: carried on, that claim's count-up would end on its own
    /// money, or leave "$ 0" once it has ended, and the new claim would show no money of its own.
    void Play(float sc, float pawnToken);

private:
    Task<> PlayAsync(float scValue, float pawnTokenValue);
    Task<> CountValues(float endValue, QPointer<Label> text, float durationSeconds, std::string prefix);

    QPointer<Label> scValueText;
    QPointer<Label> pawnTokensValueText;
    QPointer<Animator> animator;
    float countDurationSeconds = 1;
};

} // namespace Zarvex
