#pragma once

#include "engine/animation/Timeline.h"
#include "game/tutorial/guide/GuideLine.h"

#include <QRectF>

namespace Zarvex {

/// Says the lines of the timelines on its object, and while one of them runs keeps the player to what it asks for.
class Guide : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The latest line, which stays readable while the guide leaves. Null before the first.
    Q_PROPERTY(Zarvex::GuideLine* line READ Line NOTIFY lineChanged)
    Q_PROPERTY(bool isSpeaking READ IsSpeaking NOTIFY changed)
    Q_PROPERTY(bool isBlocking READ IsBlocking NOTIFY changed)
    Q_PROPERTY(QRectF spot READ Spot NOTIFY changed)
    Q_PROPERTY(QRectF opening READ Opening NOTIFY changed)

public:
    /// Null for silence. It shows at the end of the frame, so a line that passes within one is never seen.
    void Say(GuideLine* line);

    GuideLine* Line() const { return shownLine; }
    bool IsSpeaking() const { return view.isSpeaking; }
    bool IsBlocking() const { return view.isBlocking; }
    /// Where the line's target is on the screen; empty while there is none.
    QRectF Spot() const { return view.spot; }
    /// Where presses pass although the guide is blocking.
    QRectF Opening() const { return view.opening; }

Q_SIGNALS:
    void lineChanged();
    void changed();

private:
    struct View {
        bool isSpeaking = false;
        bool isBlocking = false;
        QRectF spot;
        QRectF opening;

        bool operator==(const View&) const = default;
    };

    void Awake() override { timelines = Object().GetAllInChildren<Timeline>(); }
    void LateUpdate() override;

    void FindTarget();
    void ForgetTarget();
    bool IsATimelineRunning() const;

    std::vector<QPointer<Timeline>> timelines;
    QPointer<GuideLine> currentLine;
    QPointer<GuideLine> shownLine;
    SceneObject target;
    View view;
};

} // namespace Zarvex
