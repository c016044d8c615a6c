#pragma once

#include "engine/animation/Animator.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Plays an item prop's collect at a pace that suits its price: the dearer, the slower.
class ItemInfo : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Animator* itemAnimator MEMBER ItemAnimator)
    Q_PROPERTY(QObject* itemNameObject MEMBER itemNameObject)
    Q_PROPERTY(QObject* itemPriceObject MEMBER itemPriceObject)
    Q_PROPERTY(QObject* itemMoneyParticle MEMBER itemMoneyParticle)
    Q_PROPERTY(float price MEMBER price)

public:
    float GetCollectTimeScale() const;
    void PlayCollectAnimation(float timeScale);

    QPointer<Animator> ItemAnimator;
    QPointer<QObject> itemNameObject;
    QPointer<QObject> itemPriceObject;
    QPointer<QObject> itemMoneyParticle;
    float price = 0;
};

} // namespace Zarvex
