#pragma once

#include "engine/widgets/Label.h"
#include "game/core/Zarvex.h"

#include <QEasingCurve>

namespace Zarvex {

/// A number on screen that counts to a new value instead of jumping.
class AnimatedUICounter : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* text MEMBER text REQUIRED)
    /// Every "{VALUE}" in it stands for the number; empty shows the digits alone.
    Q_PROPERTY(QString format MEMBER format)
    Q_PROPERTY(float transitionDuration MEMBER transitionDuration)
    /// One of Easing's types.
    Q_PROPERTY(int transitionEase MEMBER transitionEase)

public:
    void Init(int value) { SetValue(value); }
    void SetValue(int value);
    /// A count that is still running is not stopped; the later one has the last word.
    Task<> UpdateValue(int newValue);

private:
    QPointer<Label> text;
    QString format;
    float transitionDuration = 0.8f;
    int transitionEase = QEasingCurve::OutQuad;
    int currentValue = 0;
};

} // namespace Zarvex
