#pragma once

#include "engine/animation/AnimatorState.h"
#include "engine/objects/Behaviour.h"

#include <set>

namespace Engine {

/// A state machine of QML animations that code steers by triggers and values.
/// It begins in its first state whenever it is enabled, and makes one transition late in each frame.
class Animator : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "states")
    Q_PROPERTY(QQmlListProperty<Engine::AnimatorState> states READ states)
    /// What code has set, for bindings; a scene may give start values.
    Q_PROPERTY(QVariantMap values MEMBER values NOTIFY valuesChanged)
    Q_PROPERTY(QString current READ CurrentName NOTIFY currentChanged)

public:
    /// A trigger stays set until a state takes it. One that no state names is reported.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value) { SetValue(name, value); }
    void SetFloat(std::string_view name, float value) { SetValue(name, value); }
    void SetBool(std::string_view name, bool value) { SetValue(name, value); }
    /// Enters a state at once.
    void Play(std::string_view state);

    float Speed() const { return speed; }
    /// Animations that already run keep their pace.
    void SetSpeed(float value) { speed = value; }

    std::string CurrentState() const { return CurrentName().toStdString(); }
    /// Seconds at speed 1; 0 for an unknown state.
    float ClipLength(std::string_view state) const;
    float CurrentClipLength() const { return ClipLength(CurrentState()); }
    /// Seconds at speed 1 since the current state was entered.
    float StateTime() const { return float(time); }

Q_SIGNALS:
    void valuesChanged();
    void currentChanged();

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    QString CurrentName() const { return current ? current->name : QString(); }
    void SetValue(std::string_view name, const QVariant& value);
    AnimatorState* FindState(std::string_view name) const;
    AnimatorState* TakeTransition();
    void Enter(AnimatorState* state);

    SceneList<AnimatorState> states{this};
    QVariantMap values;
    std::set<std::string, std::less<>> triggers;
    AnimatorState* current = nullptr;
    double time = 0;
    /// The current state's calls before this time have been made.
    double calledUntil = 0;
    float speed = 1;
};

} // namespace Engine
