/*
 * Changes values over game time through handles that share one State per tween. Play puts the
 * State into a list, UpdateAll adds each frame's time to elapsed, and Seek turns that time into a
 * value, passes it on to the steps of a sequence and completes the tween. Steps need no Play of
 * their own: their sequence seeks them with its own time less their start.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/flow/Promise.h"

#include <algorithm>
#include <cmath>

namespace Engine {

struct Tween::State {
    struct Step {
        double start;
        std::shared_ptr<State> tween;
    };

    struct Playing {
        std::vector<std::shared_ptr<State>> tweens;
    };

    const Owner* owner;
    Lifetime lifetime;
    double length;
    double delay = 0;
    double elapsed = 0;
    QEasingCurve ease = QEasingCurve::OutQuad;
    bool isSnapping = false;
    bool isPlaying = false;
    bool isComplete = false;

    // Gets the State as an argument, since a captured shared pointer to it would make the State
    // keep itself alive.
    std::function<void(const State&, double share)> apply;
    std::function<void()> onComplete;
    std::vector<Step> steps;
    double lastAppendedAt = 0;
    Promise<> ended;

    bool IsOver() const { return ended.IsDone() || lifetime.expired(); }

    void Seek(double time)
    {
        // Summed frame times can miss a round number slightly, so 0.9999995 of 1 second counts as
        // the end.
        constexpr double Slack = 1e-6;
        time -= delay;
        if (IsOver() || time < -Slack)
            return;

        // A length of 0 is at its end from the start, so the division below is not reached for it.
        // The end takes share 1 whatever the curve gives there.
        const bool isAtEnd = time >= length - Slack;
        if (apply)
            apply(*this, isAtEnd ? 1 : ease.valueForProgress(time / length));
        // A copy, as a callback may add steps. They run in the order they were added, and an
        // earlier one's callback may kill the sequence, hence the check before each.
        for (const Step& step : std::vector(steps)) {
            if (!IsOver())
                step.tween->Seek(time - step.start);
        }

        if (isAtEnd && !IsOver()) {
            isComplete = true;
            if (onComplete)
                RunLogged(onComplete);
            End();
        }
    }

    void End()
    {
        // Kill comes straight here, which is why a killed tween releases its waiters but makes no
        // OnComplete call.
        isPlaying = false;
        ended.Resolve();
    }
};

Tween::Tween(const Owner* owner, float seconds)
    : state(std::make_shared<State>(
          State{.owner = owner, .lifetime = owner->GetLifetime(), .length = std::max(seconds, 0.0f)}))
{
}

Tween Tween::Value(const Owner* owner, double from, double to, float seconds, Setter set)
{
    return To(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::To(const Owner* owner, Getter get, Setter set, double to, float seconds)
{
    Tween tween(owner, seconds);
    tween.state->apply = [get, set, to, from = std::optional<double>()](const State& self, double share) mutable {
        // Read at the first application, after any delay, so that a step starts from where earlier
        // ones left the value.
        from = from ? from : get();
        const double value = std::lerp(*from, to, share);
        set(self.isSnapping ? std::round(value) : value);
    };
    return tween;
}

Tween Tween::Vector(const Owner* owner, SceneObject object, QVector3D (SceneObject::*get)() const,
                    void (SceneObject::*set)(QVector3D) const, QVector3D to, float seconds)
{
    Tween tween(owner, seconds);
    tween.state->apply = [=, from = std::optional<QVector3D>()](const State&, double share) mutable {
        if (!object)
            return;
        from = from ? from : (object.*get)();
        (object.*set)(*from * float(1 - share) + to * float(share));
    };
    return tween;
}

Tween Tween::Move(const Owner* owner, SceneObject object, QVector3D position, float seconds)
{
    return Vector(owner, object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween Tween::MoveLocal(const Owner* owner, SceneObject object, QVector3D position, float seconds)
{
    return Vector(owner, object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween Tween::Scale(const Owner* owner, SceneObject object, float scale, float seconds)
{
    return Vector(owner, object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, {scale, scale, scale}, seconds);
}

Tween Tween::MoveX(const Owner* owner, SceneObject object, float x, float seconds)
{
    const auto set = [object](double value) {
        if (object)
            object.SetPosition({float(value), object.Position().y(), object.Position().z()});
    };
    return To(owner, [object] { return object ? object.Position().x() : 0; }, set, x, seconds);
}

Tween Tween::Fade(const Owner* owner, SceneObject object, float alpha, float seconds)
{
    const auto set = [object](double value) {
        if (object)
            object.SetAlpha(float(value));
    };
    return To(owner, [object] { return object ? object.Alpha() : 0; }, set, alpha, seconds);
}

Tween Tween::Sequence(const Owner* owner)
{
    return {owner, 0};
}

Tween Tween::Append(const Tween& step) const
{
    state->lastAppendedAt = state->length;
    return Join(step);
}

Tween Tween::Join(const Tween& step) const
{
    state->steps.push_back({state->lastAppendedAt, step.state});
    // A step of 0.5 seconds with a delay of 1, joined to one that began at 2, ends at 3.5. Delay
    // and length are read here, so they must be set before the step is added.
    state->length = std::max(state->length, state->lastAppendedAt + step.state->delay + step.state->length);
    return *this;
}

Tween Tween::Insert(float time, const Tween& step) const
{
    // Join places the step at lastAppendedAt, which is lent the inserted time and then restored,
    // so that a later Join still pairs with the last append.
    const double appendedAt = std::exchange(state->lastAppendedAt, time);
    Join(step);
    state->lastAppendedAt = appendedAt;
    return *this;
}

Tween Tween::AppendInterval(float seconds) const
{
    state->lastAppendedAt = state->length;
    state->length += seconds;
    return *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) const
{
    // An empty sequence has no length, so it completes, and calls back, as soon as its start is
    // reached.
    return Append(Sequence(state->owner).OnComplete(std::move(callback)));
}

Tween Tween::SetEase(const QEasingCurve& ease) const
{
    state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    state->delay = seconds;
    return *this;
}

Tween Tween::SetSnapping() const
{
    state->isSnapping = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Play() const
{
    // The flag keeps a tween from entering the list twice, which would move it at double speed.
    if (!state->IsOver() && !std::exchange(state->isPlaying, true))
        RunState<State::Playing>().tweens.push_back(state);
    return *this;
}

void Tween::Kill() const
{
    // The copy keeps the State alive should anything that End wakes drop this handle.
    if (const auto killed = state)
        killed->End();
}

void Tween::Complete() const
{
    if (const auto completed = state)
        completed->Seek(completed->delay + completed->length);
}

void Tween::KillAll(const Owner* owner)
{
    for (const auto& tween : std::vector(RunState<State::Playing>().tweens)) {
        if (tween->owner == owner)
            tween->End();
    }
}

bool Tween::IsPlaying() const
{
    return state && state->isPlaying && !state->IsOver();
}

bool Tween::IsComplete() const
{
    return state && state->isComplete;
}

float Tween::Duration() const
{
    return state ? float(state->delay + state->length) : 0;
}

Task<> Tween::operator co_await() const
{
    return state ? Play().state->ended : Promise<>::Resolved();
}

void Tween::UpdateAll()
{
    auto& tweens = RunState<State::Playing>().tweens;
    // Walking a copy lets callbacks play further tweens; those first move in the next frame.
    for (const auto& tween : std::vector(tweens)) {
        try {
            tween->Seek(tween->elapsed += Time::Delta());
        } catch (...) {
            Log::Exception();
            tween->End();
        }
        // Seek does nothing once the owner is gone, so End is called here to release the waiters.
        if (tween->IsOver())
            tween->End();
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->isPlaying; });
}

} // namespace Engine
