#pragma once

#include "engine/animation/Animator.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Plays an item prop's collect at a pace that suits its price: the dearer, the slower.
class ItemInfo : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float price MEMBER price)

public:
    float GetCollectTimeScale() const;
    void PlayCollectAnimation(float timeScale);

    float price = 0;
};

} // namespace Zarvex
