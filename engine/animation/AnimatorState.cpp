/*
 * Plays the animations of one animator state and works out how long they last. Enter scales the
 * durations to the speed and starts the animations; Exit finishes them and puts the authored
 * durations back. Length divides by the same factor, so it gives seconds at speed 1 in between as
 * well.
 */
#include "engine/animation/AnimatorState.h"

#include <QQmlListReference>

#include <algorithm>

namespace Engine {
namespace {

bool IsAnimation(const QObject* object)
{
    // Asks by name, because Qt declares this class only in its private headers.
    return object->inherits("QQuickAbstractAnimation");
}

std::vector<QObject*> StepsOf(QObject* animation)
{
    std::vector<QObject*> steps;
    // The reference is invalid for an animation that is no group, which then has no steps.
    const QQmlListReference group(animation, "animations");
    for (qsizetype i = 0; group.isValid() && i < group.count(); ++i)
        steps.push_back(group.at(i));
    return steps;
}

/// An endless animation counts once.
int MillisecondsOf(QObject* animation)
{
    // A group has no duration of its own and starts at 0. A sequence adds up its steps and other
    // groups take the longest, so a sequence of 200 and 300 that loops twice lasts 1000. An
    // endless loop count is negative and is raised to 1.
    int length = animation->property("duration").toInt();
    const bool isSequence = animation->inherits("QQuickSequentialAnimation");
    for (QObject* step : StepsOf(animation))
        length = isSequence ? length + MillisecondsOf(step) : std::max(length, MillisecondsOf(step));
    return length * std::max(animation->property("loops").toInt(), 1);
}

void CollectDurations(QObject* animation, std::vector<std::pair<QObject*, int>>& durations)
{
    if (const QVariant duration = animation->property("duration"); duration.isValid())
        durations.emplace_back(animation, duration.toInt());
    for (QObject* step : StepsOf(animation))
        CollectDurations(step, durations);
}

} // namespace

double AnimatorState::Length() const
{
    int longest = 0;
    for (QObject* entry : content) {
        if (IsAnimation(entry))
            longest = std::max(longest, MillisecondsOf(entry));
    }
    // At speed 2 an animation of 1000 ms has been set to 500 and stretchedBy is 0.5, so 500 / 1000
    // / 0.5 gives 1 second again.
    return authoredLength.value_or(longest / 1000.0 / stretchedBy);
}

void AnimatorState::Enter(float speed)
{
    // A speed of zero or less leaves the durations as authored.
    if (speed > 0 && speed != 1) {
        stretchedBy = 1 / speed;
        for (QObject* entry : content)
            CollectDurations(entry, authoredDurations);
        for (const auto& [animation, duration] : authoredDurations)
            animation->setProperty("duration", qRound(float(duration) * stretchedBy));
    }

    for (QObject* entry : content) {
        if (IsAnimation(entry))
            QMetaObject::invokeMethod(entry, "start");
    }
}

void AnimatorState::Exit()
{
    for (QObject* entry : content) {
        if (IsAnimation(entry)) {
            // The order matters: complete moves a running animation to its end values, and would
            // do nothing after stop. The stop then ends one that still runs.
            QMetaObject::invokeMethod(entry, "complete");
            QMetaObject::invokeMethod(entry, "stop");
        }
    }

    // Emptying the list keeps a later Enter from adding to old entries.
    for (const auto& [animation, duration] : std::exchange(authoredDurations, {}))
        animation->setProperty("duration", duration);
    stretchedBy = 1;
}

} // namespace Engine
