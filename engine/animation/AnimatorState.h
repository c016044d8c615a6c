#pragma once

#include "engine/objects/SceneList.h"

#include <QObject>
#include <QQmlEngine>

#include <vector>

namespace Engine {

/// One state of an Animator. It holds the QML animations that run when it is entered, and Calls as animation events.
class AnimatorState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QQmlListProperty<QObject> content READ content)
    Q_PROPERTY(QString name MEMBER name REQUIRED)
    /// The trigger that leads here, also from this state itself.
    Q_PROPERTY(QString trigger MEMBER trigger)
    /// A condition on the animator's `values`: with a trigger both are needed, and alone it leads here when true.
    Q_PROPERTY(bool when READ When WRITE SetWhen)
    /// The states from which trigger and condition count; from all when empty.
    Q_PROPERTY(QStringList from MEMBER from)
    /// The state that follows when this one has run its length.
    Q_PROPERTY(QString next MEMBER next)
    /// Seconds; the length of the longest animation unless set.
    Q_PROPERTY(double length READ Length WRITE SetLength)

public:
    bool When() const { return condition.value_or(false); }
    void SetWhen(bool value) { condition = value; }
    double Length() const;
    void SetLength(double seconds) { authoredLength = seconds; }

private:
    friend class Animator;

    void Enter(float speed);
    /// Leaves every animated property at its end value.
    void Exit();

    SceneList<QObject> content{this};
    QString name;
    QString trigger;
    std::optional<bool> condition;
    QStringList from;
    QString next;
    std::optional<double> authoredLength;
    /// QML animations have no speed, so their durations are stretched while the state runs.
    std::vector<std::pair<QObject*, int>> authoredDurations;
    float stretchedBy = 1;
};

} // namespace Engine
