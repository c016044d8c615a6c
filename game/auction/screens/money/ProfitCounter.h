#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// A row of slot-machine reels that roll and stop, units first, on a lot's profit.
class ProfitCounter : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// Units first. A reel has an Animator and its digit label as first child; the last has the minus sign as second.
    Q_PROPERTY(QQmlListProperty<QQuickItem> numberSlots READ numberSlots)
    /// Switched on with the profit.
    Q_PROPERTY(QQmlListProperty<QQuickItem> image READ image)
    Q_PROPERTY(float loopDuration MEMBER loopDuration)
    Q_PROPERTY(float intervalDuration MEMBER intervalDuration)
    Q_PROPERTY(float negativeRevealTime MEMBER negativeRevealTime)
    Q_PROPERTY(int profitTotal MEMBER profitTotal NOTIFY profitTotalChanged)

public:
    /// A profit with more digits than there are reels shows all nines.
    void SetProfit(int profitAmmount);
    void StartCounter();

Q_SIGNALS:
    void profitTotalChanged();

private:
    Task<> TriggerStop();
    SceneObject MinusSign() const;
    void PaintDigits(QColor color) const;

    SceneList<QQuickItem> numberSlots{this};
    SceneList<QQuickItem> image{this};
    float loopDuration = 1;
    float intervalDuration = 0.25f;
    float negativeRevealTime = 0.1f;
    int profitTotal = 0;
    qsizetype usedReels = 0;
};

} // namespace Zarvex
