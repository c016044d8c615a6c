/*
 * Steps through animation states, one frame at a time. LateUpdate advances the state's time, makes
 * the calls that have come due, and then takes at most one transition, or moves on to the next
 * state once the clip has ended. All changes of state go through Enter, which ends the old state,
 * resets the clock and starts the new one.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/objects/Call.h"

#include <QQmlInfo>

#include <algorithm>

namespace Engine {

void Animator::SetTrigger(std::string_view name)
{
    // The warning does not stop the trigger from being stored.
    if (std::ranges::none_of(states, [name](AnimatorState* state) { return state->trigger.toStdString() == name; }))
        qmlWarning(this) << "no state has the trigger " << std::string(name).c_str();
    triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name)
{
    triggers.erase(std::string(name));
}

void Animator::SetValue(std::string_view name, const QVariant& value)
{
    values[QString::fromStdString(std::string(name))] = value;
    Q_EMIT valuesChanged();
}

void Animator::Play(std::string_view state)
{
    if (AnimatorState* found = FindState(state))
        Enter(found);
    else
        qmlWarning(this) << "there is no state " << std::string(state).c_str();
}

float Animator::ClipLength(std::string_view state) const
{
    const AnimatorState* found = FindState(state);
    return found ? float(found->Length()) : 0;
}

void Animator::OnEnable()
{
    // A state entered by Play before enabling is kept.
    if (!current)
        Enter(states.value(0));
}

void Animator::OnDisable()
{
    // Running out the animations of an object that is being destroyed would be wasted.
    if (!IsActiveAndEnabled())
        Enter(nullptr);
    triggers.clear();
}

void Animator::LateUpdate()
{
    if (!current)
        return;

    time += Time::Delta() * speed;
    // Each frame covers the times from the old mark up to, but not including, the new one. With a
    // mark of 0.48 and a time of 0.50, a call at 0.48 is made now and one at 0.50 in the next
    // frame, so none is made twice.
    const double from = std::exchange(calledUntil, time);
    // The last frame of a state that has a successor also makes the calls at or after the current
    // time, which would otherwise be lost.
    const bool isEnding = !current->next.isEmpty() && time >= current->Length();
    // A call may itself change the state. The loop goes on over the old state's content, but makes
    // no more of its calls.
    const AnimatorState* running = current;
    for (QObject* entry : running->content) {
        auto* call = qobject_cast<Call*>(entry);
        if (call && call->At() >= from && (call->At() < time || isEnding) && current == running)
            call->invoke();
    }

    // A call may also have disabled the animator, and TakeTransition needs a current state.
    if (!current)
        return;
    if (AnimatorState* target = TakeTransition())
        Enter(target);
    else if (isEnding && current == running)
        Play(current->next.toStdString());
}

AnimatorState* Animator::FindState(std::string_view name) const
{
    const auto found = std::ranges::find(states, name, [](AnimatorState* state) { return state->name.toStdString(); });
    return found == states.end() ? nullptr : *found;
}

AnimatorState* Animator::TakeTransition()
{
    for (AnimatorState* state : states) {
        // An empty list of origins lets the state be entered from anywhere.
        if (!state->from.isEmpty() && !state->from.contains(current->name))
            continue;
        // Without a trigger the condition decides, and the current state is left out, or it would
        // restart in every frame. With one, the erase comes last, so a false condition leaves the
        // trigger set for a later state or frame. The first match in the list wins.
        const bool isTaken = state->trigger.isEmpty() ? state->When() && state != current
                                                      : !triggers.empty() && state->condition.value_or(true) &&
                                                            triggers.erase(state->trigger.toStdString());
        if (isTaken)
            return state;
    }
    return nullptr;
}

void Animator::Enter(AnimatorState* state)
{
    // Exit runs even when the same state is entered again, because it restores the durations that
    // Enter may stretch anew.
    if (current)
        current->Exit();
    current = state;
    time = calledUntil = 0;
    if (current)
        current->Enter(speed);
    Q_EMIT currentChanged();
}

} // namespace Engine
