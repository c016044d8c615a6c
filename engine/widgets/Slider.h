#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Widget.h"

namespace Engine {

/// A value within a range: a progress bar, or with `interactable` something to drag.
class Slider : public Engine::Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderBase)
    Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY changed)
    Q_PROPERTY(float minValue MEMBER minValue NOTIFY changed)
    Q_PROPERTY(float maxValue MEMBER maxValue NOTIFY changed)
    /// From 0 to 1; an empty range is full.
    Q_PROPERTY(float share READ Share NOTIFY changed)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY changed)

public:
    float Value() const;
    /// Raises OnValueChanged when the value differs.
    void SetValue(float wanted);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    float Share() const;

    bool IsInteractable() const { return acceptedMouseButtons() != Qt::NoButton; }
    void SetInteractable(bool interactable);

    Event<float> OnValueChanged;

Q_SIGNALS:
    void changed();

private:
    void mousePressEvent(QMouseEvent* event) override { mouseMoveEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
};

} // namespace Engine
