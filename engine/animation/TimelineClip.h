#pragma once

#include "engine/core/Owner.h"
#include "engine/objects/Call.h"
#include "engine/objects/SceneList.h"
#include "engine/objects/SceneObject.h"

#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace Engine {

class Timeline;

/// What a clip does during one run of its timeline. It ends, with its waits and handlers, when that run is stopped.
class ClipBehaviour : public Owner {
public:
    virtual ~ClipBehaviour() = default;

    virtual void OnGraphStart() {}
    /// The time has reached the clip, or left it.
    virtual void OnEnter() {}
    virtual void OnExit() {}
    /// After OnEnter, and again whenever the timeline resumes inside the clip.
    virtual void OnPlay() {}
    /// Before OnExit, and whenever the timeline pauses inside the clip.
    virtual void OnPause() {}
    /// How far the time has come through the clip, from 0 to 1.
    virtual void OnProgress(double /*progress*/) {}
};

/// A stretch of a timeline as the scene declares it, in seconds.
class TimelineClip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only the base of clips")
    Q_PROPERTY(double start MEMBER start)
    Q_PROPERTY(double duration MEMBER duration)

public:
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) = 0;

    double start = 0;
    double duration = 0.1;
};

/// Keeps an object active during the clip, and inactive before and after.
class ActivationClip : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target MEMBER target REQUIRED)
    /// Leaves the object active after the clip.
    Q_PROPERTY(bool stays MEMBER stays)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

private:
    SceneObject target;
    bool stays = false;
};

/// Moves a numeric property with the timeline's time. Without a target, bindings can follow `value`.
class AnimationClip : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target MEMBER target)
    Q_PROPERTY(QString property MEMBER propertyName)
    Q_PROPERTY(double from MEMBER from)
    Q_PROPERTY(double to MEMBER to)
    /// One of Easing's types.
    Q_PROPERTY(int ease MEMBER ease)
    Q_PROPERTY(double value READ Value NOTIFY valueChanged)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    double Value() const;
    void SetProgress(double share);

Q_SIGNALS:
    void valueChanged();

private:
    QPointer<QObject> target;
    QString propertyName;
    double from = 0;
    double to = 1;
    int ease = 0;
    double progress = 0;
};

/// Emits `reached` for looks, and makes its Calls, when the time comes to it.
class CueClip : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "calls")
    Q_PROPERTY(QQmlListProperty<Engine::Call> calls READ calls)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    void Reach();

Q_SIGNALS:
    void reached();

private:
    SceneList<Call> calls{this};
};

} // namespace Engine
