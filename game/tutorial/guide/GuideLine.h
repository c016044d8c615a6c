#pragma once

#include "engine/animation/TimelineClip.h"
#include "game/core/Zarvex.h"

#include <QPointF>

namespace Zarvex {

/// One thing that the guide says, for as long as its timeline is inside this clip.
/// It has no length unless given one, so it lasts exactly as long as a hold that starts with it.
class GuideLine : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key NOTIFY changed REQUIRED)
    /// The name of an item or a prop, in any scene, to put in the spotlight.
    Q_PROPERTY(QString target MEMBER target NOTIFY changed)
    Q_PROPERTY(Ask asks MEMBER asks NOTIFY changed)
    /// Where the guide stands, from 0 at the top of the screen to 1 at the bottom.
    Q_PROPERTY(double place MEMBER place NOTIFY changed)
    /// Leaves the whole screen to the player.
    Q_PROPERTY(bool isAside MEMBER isAside NOTIFY changed)
    /// Outlasts its timeline.
    Q_PROPERTY(bool stays MEMBER stays NOTIFY changed)
    /// Where on the target the fingertip lands, as shares of its width and height. A hand given a place on its target
    /// lies inside it and is sized to fit, for a target among texts that are all worth reading; without one (both
    /// negative) it reaches the target's middle from outside.
    Q_PROPERTY(QPointF aim MEMBER aim NOTIFY changed)

public:
    /// What the player is to do. The last three let presses through to the target, OneTap only until its first click.
    enum Ask { Nothing, TapAnywhere, Tap, OneTap, Swipe };
    Q_ENUM(Ask)

    GuideLine() { duration = 0; }

    /// The timeline must be on the same object as a Guide.
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    bool OpensTarget() const { return asks != Nothing && asks != TapAnywhere; }

    QString key;
    QString target;
    Ask asks = Nothing;
    double place = 0.5;
    bool isAside = false;
    bool stays = false;
    QPointF aim{-1, -1};

Q_SIGNALS:
    void changed();
};

} // namespace Zarvex
