#pragma once

#include <QEvent>
#include <QPointF>

#include <optional>

namespace Engine {

/// The finger, or the mouse standing in for it, during one frame.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    Phase phase;
    QPointF position;
    QPointF delta;
};

/// Input as it stood when the frame began, whichever widget took it. Even the shortest press lasts one frame.
namespace Input {

constexpr Qt::Key BackKey = Qt::Key_Escape;

std::optional<Touch> CurrentTouch();
/// On the screen, pressed or not.
QPointF PointerPosition();
bool IsPointerHeld();
bool PointerWentDown();
bool PointerWentUp();

bool IsKeyHeld(Qt::Key key);
bool KeyWentDown(Qt::Key key);
/// A key or the pointer.
bool IsAnythingHeld();

/// The application calls these with the window's events and before each frame.
void Record(const QEvent& event);
void BeginFrame();

} // namespace Input
} // namespace Engine
