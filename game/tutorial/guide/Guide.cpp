#include "game/tutorial/guide/Guide.h"

#include "engine/app/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/world/ScreenRect.h"
#include "game/core/audio/Sounds.h"

namespace Zarvex {
namespace {

/// A target that is scrolled out of its list must not open what lies beside the list.
QRectF UnclippedPart(SceneObject target)
{
    QRectF part = ScreenRect(target);
    for (QQuickItem* item = target.Item(); item; item = item->parentItem()) {
        if (item->clip())
            part &= ScreenRect(item);
    }
    return part;
}

} // namespace

void Guide::Say(GuideLine* line)
{
    if (Button* button = target ? target.Get<Button>() : nullptr)
        button->OnClick.Remove(this);
    target = nullptr;
    currentLine = line;
}

void Guide::LateUpdate()
{
    View next{.isBlocking = IsATimelineRunning()};
    if (currentLine) {
        FindTarget();
        next.isSpeaking = true;
        next.isBlocking = !currentLine->isAside;
        next.spot = target && target.IsActive() ? UnclippedPart(target) : QRectF();
        next.opening = currentLine->OpensTarget() ? next.spot : QRectF();
    }

    if (currentLine && currentLine != shownLine) {
        shownLine = currentLine;
        PlaySound("sfx_popup");
        Q_EMIT lineChanged();
    }
    if (std::exchange(view, next) != next)
        Q_EMIT changed();
}

// A target may come with a scene that is still loading, and when it is destroyed the next of its name takes over.
void Guide::FindTarget()
{
    if (target || currentLine->target.isEmpty())
        return;

    target = SceneObject(&Stage::Current()).FindChild(currentLine->target.toStdString());
    Button* button = target ? target.Get<Button>() : nullptr;
    if (button && currentLine->asks == GuideLine::OneTap)
        button->OnClick.Add(this, [this] { Say(nullptr); });
}

bool Guide::IsATimelineRunning() const
{
    return std::ranges::any_of(timelines,
                               [](const Timeline* timeline) { return timeline->IsPlaying() || timeline->IsPaused(); });
}

} // namespace Zarvex
