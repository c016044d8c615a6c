/*
 * Positions the camera's follow target relative to its rest at the local origin. Update holds it
 * at rest unless the mover is both inspecting and zoomed in, and then pans it with the touch or
 * mouse. Starting and finishing an inspection switch the state through SetInspecting before they
 * play their own tween.
 */
#include "game/auction/yard/CameraMover.h"

#include "engine/animation/Tween.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/world/Camera.h"

namespace Zarvex {

CameraMover* CameraMover::Main()
{
    const Camera* camera = Camera::Main();
    return camera ? camera->Get<CameraMover>() : nullptr;
}

void CameraMover::StartInspect()
{
    SetInspecting(true);
    const auto getDepth = [this] { return CameraFollow.LocalPosition().z(); };
    const auto setDepth = [this](double depth) {
        CameraFollow.SetLocalPosition({CameraFollow.LocalPosition().toVector2D(), float(depth)});
    };
    Tween::To(this, getDepth, setDepth, InspectPositions.z(), 0.3f).Play();
}

void CameraMover::FinishInspect()
{
    SetInspecting(false);
    Tween::MoveLocal(this, CameraFollow, {}, 0.25f).Play();
}

void CameraMover::SetInspecting(bool value)
{
    isInspecting = value;
    Q_EMIT isInspectingChanged();
    // Runs before the caller starts its new tween, so an older one cannot go on writing the same
    // position.
    Tween::KillAll(this);
}

void CameraMover::Update()
{
    if (!isInspecting || !isZoomIn)
        return CameraFollow.SetLocalPosition({});

    const auto touch = Input::CurrentTouch();
    // A touch in any phase but Moved leaves the pan where it was.
    if (touch && touch->phase != Touch::Phase::Moved)
        return;

    // On a screen 800 wide, x = 600 gives a side of 0.5, which pans by half of InspectPositions.x;
    // the middle gives 0.
    const auto x = float((touch ? touch->position : Input::PointerPosition()).x());
    // A mouse can be dragged out of the window.
    const float side = std::clamp((x / Screen::Width() - 0.5f) * 2, -1.0f, 1.0f);
    CameraFollow.SetLocalPosition(
        {InspectPositions.x() * side, CameraFollow.LocalPosition().y(), InspectPositions.z()});
}

} // namespace Zarvex
