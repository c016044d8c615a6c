/*
 * Collects window events between frames and gives each frame a fixed picture of the pointer and
 * keys. Record changes only the incoming snapshot; BeginFrame copies it to current and moves the
 * old current to previous, and the queries read just those two. Their answers therefore stay the
 * same until the next BeginFrame. Going down is noted as it happens, while going up is found by
 * comparing previous with current.
 */
#include "engine/device/Input.h"

#include "engine/app/Stage.h"
#include "engine/core/RunState.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <set>

namespace Engine {
namespace {

/// The pointer is tracked as one more key.
constexpr int Pointer = 0;

struct Snapshot {
    std::set<int> held;
    std::set<int> wentDown;
    QPointF position;
};

struct Inputs {
    Snapshot incoming;
    Snapshot current;
    Snapshot previous;

    // Mouse moves repeat the state of the button, so only a key newly added to held counts as
    // going down.
    void Change(int key, bool isDown)
    {
        if (!isDown)
            incoming.held.erase(key);
        else if (incoming.held.insert(key).second)
            incoming.wentDown.insert(key);
    }
};

} // namespace

std::optional<Touch> Input::CurrentTouch()
{
    using enum Touch::Phase;
    const Inputs& inputs = RunState<Inputs>();
    const QPointF position = inputs.current.position;
    const QPointF delta = position - inputs.previous.position;
    // Tested before held, which is also true in the first frame of a press. The delta stays zero,
    // since the previous position is from before the touch.
    if (PointerWentDown())
        return Touch{Began, position, {}};
    if (IsPointerHeld())
        return Touch{delta.isNull() ? Stationary : Moved, position, delta};
    if (PointerWentUp())
        return Touch{Ended, position, delta};
    return std::nullopt;
}

QPointF Input::PointerPosition()
{
    return RunState<Inputs>().current.position;
}

bool Input::IsPointerHeld()
{
    return RunState<Inputs>().current.held.contains(Pointer);
}

bool Input::PointerWentDown()
{
    return RunState<Inputs>().current.wentDown.contains(Pointer);
}

bool Input::PointerWentUp()
{
    return RunState<Inputs>().previous.held.contains(Pointer) && !IsPointerHeld();
}

bool Input::IsKeyHeld(Qt::Key key)
{
    return RunState<Inputs>().current.held.contains(key);
}

bool Input::KeyWentDown(Qt::Key key)
{
    return RunState<Inputs>().current.wentDown.contains(key);
}

bool Input::IsAnythingHeld()
{
    return !RunState<Inputs>().current.held.empty();
}

void Input::Record(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        RunState<Inputs>().incoming.position = Stage::Current().mapFromScene(mouse.position());
        RunState<Inputs>().Change(Pointer, mouse.buttons().testFlag(Qt::LeftButton));
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        // Auto-repeat would look like a series of releases and presses, and a key code of 0 would
        // be taken for the pointer.
        if (!key.isAutoRepeat() && key.key() != Pointer)
            RunState<Inputs>().Change(key.key(), event.type() == QEvent::KeyPress);
        break;
    }
    case QEvent::FocusOut:
        // The releases will go to another window.
        RunState<Inputs>().incoming.held.clear();
        break;
    default:
        break;
    }
}

void Input::BeginFrame()
{
    Inputs& inputs = RunState<Inputs>();
    inputs.previous = std::exchange(inputs.current, inputs.incoming);
    // A press and release between two frames leave incoming.held without the pointer but wentDown
    // with {0}, and this merge puts 0 into current.held. One frame later it is only in
    // previous.held, so PointerWentUp is true then.
    inputs.current.held.insert(inputs.incoming.wentDown.begin(), inputs.incoming.wentDown.end());
    inputs.incoming.wentDown.clear();
}

} // namespace Engine
