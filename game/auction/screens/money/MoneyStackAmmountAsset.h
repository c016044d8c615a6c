/*
 * Holds plain values that a scene fills in, with no behaviour and no change signals. The movement
 * timings start with the same defaults as those of MoneyStacksCanvasController.
 */
#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// The sizes and timings of money stacks from some amount upward, as data for scenes.
class MoneyStackAmmountAsset : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minValue MEMBER minValue)
    Q_PROPERTY(float stackSize MEMBER stackSize)
    Q_PROPERTY(QQmlListProperty<QQmlComponent> stackTemplates READ stackTemplates)
    Q_PROPERTY(float stackMovementInterval MEMBER stackMovementInterval)
    Q_PROPERTY(float stackMovementTime MEMBER stackMovementTime)
    Q_PROPERTY(float stackMovementFallTime MEMBER stackMovementFallTime)
    Q_PROPERTY(QVector3D verticalStackOffest MEMBER verticalStackOffest)
    Q_PROPERTY(QVector3D newStackOffest MEMBER newStackOffest)

public:
    int minValue = 0;
    float stackSize = 0;
    // Components to create stacks from; empty until the scene lists some.
    SceneList<Template> stackTemplates{this};
    // The three timings are floats of one unit, so they can be added up along a timeline.
    float stackMovementInterval = 0.06f;
    float stackMovementTime = 0.15f;
    float stackMovementFallTime = 0.2f;
    // Both offsets start as zero vectors, which put everything in one place until the scene sets
    // them.
    QVector3D verticalStackOffest;
    QVector3D newStackOffest;
};

} // namespace Zarvex
