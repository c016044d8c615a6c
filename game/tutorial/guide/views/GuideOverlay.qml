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
        readonly property real authoredY: Theme.safeTop
            + (root.height - height - Theme.safeTop - Theme.safeBottom) * (guide.line ? guide.line.place : 0)

        anchors.horizontalCenter: parent.horizontalCenter
        // On a tall screen that place may reach down into the spot.
        y: guide.spot.top > authoredY ? Math.min(authoredY, guide.spot.top - height - 10) : authoredY
        key: guide.line ? guide.line.key : "TutorialTapAnywhere"
        speaks: guide.isSpeaking
        awaitsTap: root.asks === GuideLine.TapAnywhere
    }

    PointingHand {
        spot: guide.opening
        drags: root.asks === GuideLine.Swipe
    }
}
