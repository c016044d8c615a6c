/*
 * Follows one finger or mouse gesture from frame to frame and reports it to callbacks.
 * MonitorTouch starts a coroutine that samples the pointer until release, and a shared flag keeps
 * GetSingleTouchInteraction from making another gesture meanwhile.
 */
#include "modules/interaction/Interaction.h"

#include "engine/core/RunState.h"
#include "engine/device/Screen.h"

#include <QScopeGuard>

namespace VNCore {

static bool IsDown(InteractionType type)
{
    return type == InteractionType::touch ? Input::CurrentTouch().has_value() : Input::IsPointerHeld();
}

/// As its first parameter, the host ends this coroutine as it would end one of its own members.
static Task<> Track(const Owner&, std::shared_ptr<Interaction> gesture, Interaction::Callback moved,
                    Interaction::Callback ended)
{
    VNInteractionLib::singleInteractionInCourse() = true;
    // Also clears the flag when the coroutine is destroyed along with its host.
    std::optional release = qScopeGuard([] { VNInteractionLib::singleInteractionInCourse() = false; });

    gesture->initialPosition = Input::PointerPosition();
    while (IsDown(gesture->type)) {
        gesture->position = Input::PointerPosition();
        if (moved)
            moved(*gesture);
        co_await NextFrame();
        gesture->duration += Time::Delta();
    }

    // For a click the flag is cleared before `ended` runs; for a touch it stays set until `ended`
    // has returned.
    if (gesture->type == InteractionType::click)
        release.reset();
    if (ended)
        ended(*gesture);
}

void Interaction::MonitorTouch(const Owner& host, Callback moved, Callback ended)
{
    // The shared pointer keeps the gesture alive while it is tracked.
    Track(host, shared_from_this(), std::move(moved), std::move(ended));
}

bool Interaction::tap() const
{
    const QPointF way = position - initialPosition;
    // With a threshold of 0.01 and a width of 1000, moving 9 is still a tap and 11 is not.
    return std::abs(way.x()) / Screen::Width() < tapThreshold && std::abs(way.y()) / Screen::Height() < tapThreshold;
}

bool& VNInteractionLib::singleInteractionInCourse()
{
    struct Tracking {
        bool isInCourse = false;
    };
    return RunState<Tracking>().isInCourse;
}

std::shared_ptr<Interaction> VNInteractionLib::GetSingleTouchInteraction()
{
    const auto touch = Input::CurrentTouch();
    if (!touch || singleInteractionInCourse())
        return nullptr;

    const auto gesture = std::make_shared<Interaction>();
    gesture->touch = touch;
    gesture->position = touch->position;
    return gesture;
}

} // namespace VNCore
