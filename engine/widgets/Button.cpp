/*
 * Turns mouse events into a pressed state and clicks. Moves keep that state in step with whether
 * the pointer is inside, and a release while pressed clicks. Losing the mouse grab clears it.
 */
#include "engine/widgets/Button.h"

#include "engine/core/Log.h"
#include "engine/objects/Call.h"

#include <QCursor>

namespace Engine {

Button::Button()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::PointingHandCursor);
}

void Button::Click()
{
    Q_EMIT clicked();
    for (Call* call : findChildren<Call*>(Qt::FindDirectChildrenOnly))
        call->invoke();
    RunLogged([this] { OnClick.Raise(); });
}

void Button::mousePressEvent(QMouseEvent*)
{
    SetPressed(true);
    if (!isBlocked)
        RunLogged([this] { OnPointerDown.Raise(); });
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    SetPressed(contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent*)
{
    // Worked out first, since SetPressed clears isPressed and an OnPointerUp handler may change
    // the rest.
    const bool isClick = isPressed && interactable && !isBlocked;
    SetPressed(false);
    if (!isBlocked)
        RunLogged([this] { OnPointerUp.Raise(); });
    if (isClick)
        Click();
}

void Button::mouseUngrabEvent()
{
    SetPressed(false);
}

void Toggle::SetOn(bool value)
{
    if (isOn == value)
        return;
    SetOnWithoutNotify(value);
    OnValueChanged.Raise(value);
}

void Toggle::Click()
{
    // Switches first, so that OnClick handlers see the new value.
    RunLogged([this] { SetOn(!isOn); });
    Button::Click();
}

} // namespace Engine
