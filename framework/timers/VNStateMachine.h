#pragma once

#include <functional>
#include <map>
#include <string>

namespace VNCore {

/// Base of machines with named states. A subclass fills `states` and `currentStateName` in Initialize.
class VNStateMachine {
public:
    struct State {
        /// From the name of a transition to the name of its target.
        std::map<std::string, std::string> transitions;
        std::function<void()> OnStart;
        std::function<void()> OnStop;
    };

    virtual ~VNStateMachine() = default;

    virtual void Initialize() = 0;

    const State& CurrentState() const { return states.at(currentStateName); }
    const std::string& CurrentStateName() const { return currentStateName; }
    bool IsCurrentState(const std::string& name) const { return name == currentStateName; }
    /// Does nothing when the current state has no such transition.
    void TransitionState(const std::string& transition);

protected:
    std::map<std::string, State> states;
    std::string currentStateName;
};

} // namespace VNCore
