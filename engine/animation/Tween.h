#pragma once

#include "engine/core/Owner.h"
#include "engine/flow/Task.h"
#include "engine/objects/SceneObject.h"

#include <QEasingCurve>

#include <functional>

namespace Engine {

/// A handle to a change over game time, or to a sequence of them, that ends with its owner.
/// Nothing moves until Play. Awaiting a tween plays it, and goes on when it is complete or killed.
class Tween {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    /// No tween: it can be killed, and is never playing.
    Tween() = default;

    static Tween Value(const Owner* owner, double from, double to, float seconds, Setter set);
    /// These read their start value when they begin. One whose object is destroyed runs on without effect.
    static Tween To(const Owner* owner, Getter get, Setter set, double to, float seconds);
    static Tween Move(const Owner* owner, SceneObject object, QVector3D position, float seconds);
    static Tween MoveLocal(const Owner* owner, SceneObject object, QVector3D position, float seconds);
    static Tween MoveX(const Owner* owner, SceneObject object, float x, float seconds);
    static Tween Scale(const Owner* owner, SceneObject object, float scale, float seconds);
    static Tween Fade(const Owner* owner, SceneObject object, float alpha, float seconds);

    static Tween Sequence(const Owner* owner);
    Tween Append(const Tween& step) const;
    /// Runs beside the step that was appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(float time, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    /// OutQuad unless set.
    Tween SetEase(const QEasingCurve& ease) const;
    Tween SetDelay(float seconds) const;
    /// Rounds the value of Value, To and MoveX to whole numbers.
    Tween SetSnapping() const;
    Tween OnComplete(std::function<void()> callback) const;

    Tween Play() const;
    void Kill() const;
    /// Jumps to the end, with every callback on the way.
    void Complete() const;
    static void KillAll(const Owner* owner);

    bool IsPlaying() const;
    bool IsComplete() const;
    /// With the delay.
    float Duration() const;

    Task<> operator co_await() const;

    /// The frame loop calls it.
    static void UpdateAll();

private:
    struct State;

    Tween(const Owner* owner, float seconds);
    static Tween Vector(const Owner* owner, SceneObject object, QVector3D (SceneObject::*get)() const,
                        void (SceneObject::*set)(QVector3D) const, QVector3D to, float seconds);

    std::shared_ptr<State> state;
};

} // namespace Engine
