#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Widget.h"

namespace Engine {

/// Something to tap. A click makes the Calls that the scene declares inside it, and then raises OnClick.
class Button : public Engine::Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBase)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)

public:
    Button();

    /// A button that is not interactable looks so, and gives no clicks.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { Change(interactable, value, &Button::interactableChanged); }
    /// A blocked button looks as usual and ignores presses altogether.
    bool IsBlocked() const { return isBlocked; }
    void SetBlocked(bool value) { isBlocked = value; }

    bool IsPressed() const { return isPressed; }
    /// Acts as a click does, whatever the button's state.
    virtual void Click();

    /// Clearing it leaves the scene's Calls in place.
    Event<> OnClick;
    /// Also raised when the button is not interactable.
    Event<> OnPointerDown;
    Event<> OnPointerUp;

Q_SIGNALS:
    void interactableChanged();
    void pressedChanged();
    /// For looks.
    void clicked();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void SetPressed(bool value) { Change(isPressed, value && interactable && !isBlocked, &Button::pressedChanged); }

    bool interactable = true;
    bool isBlocked = false;
    bool isPressed = false;
};

/// A button that switches something on and off.
class Toggle : public Engine::Button {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleBase)
    Q_PROPERTY(bool isOn MEMBER isOn NOTIFY isOnChanged)

public:
    bool IsOn() const { return isOn; }
    /// Raises OnValueChanged when the value differs.
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value) { Change(isOn, value, &Toggle::isOnChanged); }
    void Click() override;

    Event<bool> OnValueChanged;

Q_SIGNALS:
    void isOnChanged();

private:
    bool isOn = false;
};

} // namespace Engine
