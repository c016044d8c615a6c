#pragma once

#include "engine/device/Input.h"
#include "framework/VNCore.h"

namespace VNCore {

enum class InteractionType { touch = 0, click = 1 };

/// One gesture of the finger or the mouse, in screen units. It lives in a shared_ptr.
class Interaction : public std::enable_shared_from_this<Interaction> {
public:
    using Callback = std::function<void(Interaction&)>;

    /// Calls `moved` in every frame of the gesture and `ended` after it. Tracking ends silently with its host.
    void MonitorTouch(const Owner& host, Callback moved, Callback ended);

    /// The pointer is still about where it began.
    bool tap() const;

    QPointF position;
    QPointF initialPosition;
    /// In seconds.
    float duration = 0;
    InteractionType type = InteractionType::touch;
    /// The touch that it was made from.
    std::optional<Touch> touch;
    /// As a share of the screen.
    float tapThreshold = 0.01f;
};

namespace VNInteractionLib {

/// True while a gesture is tracked.
bool& singleInteractionInCourse();
/// Null without a touch, and while a gesture is tracked.
std::shared_ptr<Interaction> GetSingleTouchInteraction();

} // namespace VNInteractionLib
} // namespace VNCore
