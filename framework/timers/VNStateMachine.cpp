/*
 * Follows a named transition between states, ignoring one that the current state lacks or whose
 * target is unknown.
 */
#include "framework/timers/VNStateMachine.h"

#include "framework/utilities/Utils.h"

namespace VNCore {

void VNStateMachine::TransitionState(const std::string& transition)
{
    const auto& transitions = CurrentState().transitions;
    if (!transitions.contains(transition) || !states.contains(transitions.at(transition)))
        return;

    // A copy, so the name outlasts whatever the OnStop handlers change.
    const std::string target = transitions.at(transition);
    Utils::DispatchEvent(CurrentState().OnStop);
    currentStateName = target;
    Utils::DispatchEvent(CurrentState().OnStart);
}

} // namespace VNCore
