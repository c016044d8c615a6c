/*
 * Writes a number into a label, at once or through a tween whose every step stores the number
 * shown, so a new count starts from what is on screen.
 */
#include "game/core/text/AnimatedUICounter.h"

#include "engine/animation/Tween.h"

namespace Zarvex {

void AnimatedUICounter::SetValue(int value)
{
    const QString digits = QString::number(value);
    text->SetText((format.isEmpty() ? digits : QString(format).replace("{VALUE}", digits)).toStdString());
    currentValue = value;
}

Task<> AnimatedUICounter::UpdateValue(int newValue)
{
    const auto show = [this](double value) { SetValue(int(value)); };
    co_await Tween::Value(this, currentValue, newValue, transitionDuration, show)
        .SetEase(QEasingCurve::Type(transitionEase))
        .SetSnapping();
}

} // namespace Zarvex
