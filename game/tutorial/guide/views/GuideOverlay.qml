import QtQuick
import Lockerfray.Engine
import Lockerfray.Tutorial

// The guide, over every screen. Declare the timelines that hold the lines inside it.
Overlay {
    id: root

    readonly property int asks: guide.isSpeaking ? guide.line.asks : GuideLine.Nothing

    z: Layer.guide

    Guide { id: guide }

    Spotlight {
        spot: guide.spot
        opening: guide.opening
        blocks: guide.isBlocking
        dims: guide.isBlocking && (root.asks === GuideLine.TapAnywhere || guide.spot.width > 0)
    }

    GuideSpeech {
        objectName: "guideSpeech"

        readonly property real authoredY: Theme.safeTop
            + (root.height - height - Theme.safeTop - Theme.safeBottom) * (guide.line ? guide.line.place : 0)
        readonly property real gap: 10

        anchors.horizontalCenter: parent.horizontalCenter
        // The authored place may reach into the spot, on a tall screen or for a target near an edge. Then the guide
        // steps off it and its hand, to the side that the place leans to, or to the other one if that has no room.
        y: {
            if (guide.spot.height <= 0)
                return authoredY;
            // What is kept in sight: the spot, and the hand that points at it.
            const top = hand.visible ? Math.min(guide.spot.top, hand.reachTop) : guide.spot.top;
            const bottom = hand.visible ? Math.max(guide.spot.bottom, hand.reachBottom) : guide.spot.bottom;
            if (authoredY + height + gap <= top || authoredY >= bottom + gap)
                return authoredY;
            const above = top - gap - height;
            const below = bottom + gap;
            const fitsAbove = above >= Theme.safeTop;
            const fitsBelow = below + height <= root.height - Theme.safeBottom;
            const leansUp = authoredY + height / 2 <= (top + bottom) / 2;
            if (fitsAbove && (leansUp || !fitsBelow))
                return above;
            return fitsBelow ? below : authoredY;
        }
        key: guide.line ? guide.line.key : "TutorialTapAnywhere"
        speaks: guide.isSpeaking
        awaitsTap: root.asks === GuideLine.TapAnywhere
    }

    PointingHand {
        id: hand

        spot: guide.opening
        drags: root.asks === GuideLine.Swipe
        aim: guide.line ? guide.line.aim : Qt.point(-1, -1)
    }
}
