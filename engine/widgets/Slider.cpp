/*
 * Stores the value unclamped and limits it only on reading, so a range set later still applies to
 * it.
 */
#include "engine/widgets/Slider.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Slider::Value() const
{
    // The upper bound never falls below the lower, which clamp requires.
    return std::clamp(value, minValue, std::max(minValue, maxValue));
}

void Slider::SetValue(float wanted)
{
    // Compared as clamped: in 0 to 1, going from 1 to 5 emits changed but raises no
    // OnValueChanged.
    const float before = Value();
    Change(value, std::isnan(wanted) ? minValue : wanted, &Slider::changed);
    if (Value() != before)
        RunLogged([this] { OnValueChanged.Raise(Value()); });
}

void Slider::SetRange(float min, float max)
{
    minValue = min;
    maxValue = max;
    Q_EMIT changed();
}

float Slider::Share() const
{
    return maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 1;
}

void Slider::SetInteractable(bool interactable)
{
    setAcceptedMouseButtons(interactable ? Qt::LeftButton : Qt::NoButton);
    setKeepMouseGrab(interactable);
    Q_EMIT changed();
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    SetValue(std::lerp(minValue, maxValue, float(event->position().x() / width())));
}

} // namespace Engine
