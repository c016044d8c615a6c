#include "modules/widgets/DefaultAnimActions.h"

#include "framework/timers/VNTimer.h"

namespace VNCore {

void DefaultAnimActions::DestroyDelayed(float delay)
{
    VNTimer::RunWithDelay(delay, [object = Object()] {
        if (object)
            object.Destroy();
        else
            Log::Warning("[Default AnimationAction]: Object Already deleted");
    });
}

void DefaultAnimActions::AnimationEnded()
{
    hasClipEnded = true;
    sinceClipEnded = 0;
    OnAnimationEnded.Raise();
}

void DefaultAnimActions::Update()
{
    if (!hasClipEnded)
        return;

    sinceClipEnded += Time::Delta();
    if (sinceClipEnded >= timeToResetClipEndedFlag)
        ResetClipEndedFlag();
}

} // namespace VNCore
