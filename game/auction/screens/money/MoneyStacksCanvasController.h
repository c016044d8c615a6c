#pragma once

#include "engine/animation/Tween.h"
#include "engine/widgets/Label.h"
#include "game/auction/screens/money/MoneyPiles.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Drops an amount of money into piles, counts it up, and sends it away again.
class MoneyStacksCanvasController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float moneyValue MEMBER moneyValue NOTIFY moneyValueChanged)
    Q_PROPERTY(QQmlListProperty<QQmlComponent> stackTemplates READ stackTemplates)
    /// Where stacks appear, where the piles stand, and where stacks leave to.
    Q_PROPERTY(QQmlListProperty<QQuickItem> positionReference READ positionReference)
    Q_PROPERTY(QList<qreal> pileProportions MEMBER pileProportions REQUIRED)
    /// The step from one stack of a pile to the next, and from one pile to the next.
    Q_PROPERTY(QVector3D verticalStackOffest MEMBER verticalStackOffest)
    Q_PROPERTY(QVector3D newStackOffest MEMBER newStackOffest)
    Q_PROPERTY(float stackMovementInterval MEMBER stackMovementInterval)
    Q_PROPERTY(float stackMovementTime MEMBER stackMovementTime)
    Q_PROPERTY(float stackMovementFallTime MEMBER stackMovementFallTime)
    Q_PROPERTY(float timeOnScreenBeforeExit MEMBER timeOnScreenBeforeExit)
    Q_PROPERTY(QObject* backgroundTint MEMBER backgroundTint REQUIRED)
    Q_PROPERTY(QObject* glow MEMBER glow REQUIRED)
    Q_PROPERTY(Engine::Label* valueText MEMBER valueText REQUIRED)

public:
    /// Plays the whole effect for the money value, in place of any earlier run.
    Q_INVOKABLE void ResetMoney();
    /// Only works out how many stacks the value takes.
    Q_INVOKABLE void CreateStacks(float value) { totalStacks = MoneyPiles::StacksFor(value); }
    Q_INVOKABLE void ResetStacksPosition();
    Q_INVOKABLE void CountMoneyValue() { CountValue(); }

Q_SIGNALS:
    void moneyValueChanged();

private:
    enum Anchor { Spawn, PileBase, Exit };

    void Update() override;

    QVector3D PositionOf(Anchor anchor) const { return SceneObject(positionReference.value(anchor)).Position(); }
    float ExitDelay(int index) const;
    void AnimateStack(int index, const MoneyPiles& piles);
    void AnimateSurroundings();
    Task<> CountValue();

    float moneyValue = 0;
    SceneList<Template> stackTemplates{this};
    SceneList<QQuickItem> positionReference{this};
    QList<qreal> pileProportions;
    QVector3D verticalStackOffest;
    QVector3D newStackOffest;
    float stackMovementInterval = 0.06f;
    float stackMovementTime = 0.15f;
    float stackMovementFallTime = 0.2f;
    float timeOnScreenBeforeExit = 1;
    SceneObject backgroundTint;
    SceneObject glow;
    QPointer<Label> valueText;

    int totalStacks = 16;
    std::vector<SceneObject> stacks;
};

} // namespace Zarvex
