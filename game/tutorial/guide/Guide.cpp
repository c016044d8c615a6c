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

/// Whether the player sees the object: a cell that is faded out keeps its place for the cells around it, but is no
/// longer a thing to tap.
bool IsShown(SceneObject object)
{
    if (!object.IsActive())
        return false;
    for (const QQuickItem* item = object.Item(); item; item = item->parentItem()) {
        if (item->opacity() <= 0)
            return false;
    }
    return true;
}

/// The first descendant of that name that is shown, parents first.
SceneObject FindShown(SceneObject parent, std::string_view name)
{
    for (const SceneObject& child : parent.Children()) {
        if (child.Name() == name && IsShown(child))
            return child;
        if (const SceneObject found = FindShown(child, name))
            return found;
    }
    return {};
}

} // namespace

void Guide::Say(GuideLine* line)
{
    ForgetTarget();
    currentLine = line;
}

void Guide::ForgetTarget()
{
    if (Button* button = target ? target.Get<Button>() : nullptr)
        button->OnClick.Remove(this);
    target = nullptr;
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

// A target may come with a scene that is still loading, and when it is destroyed or faded out the next of its name
// takes over, so that a sold item's empty place neither holds the spot nor keeps the player from the items beside it.
void Guide::FindTarget()
{
    if (target && !IsShown(target))
        ForgetTarget();
    if (target || currentLine->target.isEmpty())
        return;

    target = FindShown(&Stage::Current(), currentLine->target.toStdString());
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
