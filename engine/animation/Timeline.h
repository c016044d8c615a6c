#pragma once

#include "engine/animation/TimelineClip.h"
#include "engine/core/Event.h"
#include "engine/objects/Behaviour.h"

namespace Engine {

/// Plays clips against game time. However long a frame is, every clip is entered and every hold is kept.
/// A clip holds the timeline with SetSpeed(0) or with Pause. At the end the time stays until the next Play.
class Timeline : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "clips")
    Q_PROPERTY(QQmlListProperty<Engine::TimelineClip> clips READ clips)
    Q_PROPERTY(bool playOnEnable MEMBER playOnEnable)

public:
    Timeline();
    ~Timeline() override;

    /// Resumes a paused timeline, and starts a stopped or finished one from 0 with new clip behaviours.
    void Play();
    void Pause();
    /// Does nothing unless the timeline is paused.
    void Resume();
    /// Leaves the current clips, ends their behaviours and goes back to 0.
    void Stop();
    void SetSpeed(double value) { speed = value; }

    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    double Speed() const { return speed; }
    double CurrentTime() const { return time; }
    double Duration() const;

    /// Raised when the time reaches the end.
    Event<> Finished;

private:
    enum class State { Stopped, Playing, Paused, Finished };
    struct Run;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

    double NextBoundary() const;
    void NotifyClips();

    SceneList<TimelineClip> clips{this};
    bool playOnEnable = false;
    State state = State::Stopped;
    double time = 0;
    double speed = 1;
    std::shared_ptr<Run> run;
};

} // namespace Engine
