import QtQuick
import Lockerfray.Core
import Lockerfray.Engine

// A parking bay, and the truck that pulls into it from off the screen.
Item {
    id: root

    required property int number
    property bool arrived: false
    property int delay: 0
    property bool fromRight: false
    // From 0 (off the screen) to 1 (parked).
    property real progress: 0
    property real dip: 0

    width: 240
    height: width * 200 / 360

    Cue { id: engine; argument: "sfx_truck" }

    SequentialAnimation {
        running: root.arrived

        PauseAnimation { duration: root.delay }
        ScriptAction { script: engine.invoke() }
        NumberAnimation { target: root; property: "progress"; to: 1; duration: 750; easing.type: Easing.OutCubic }
        NumberAnimation { target: root; property: "dip"; from: 2.5; to: 0; duration: 400; easing.type: Easing.OutBounce }
    }

    Rectangle {
        y: root.height - 34
        width: root.width
        height: 42
        radius: 14
        color: "#263a2318"
        border.color: Theme.cream
        border.width: 4
    }

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 76
        size: 60
        text: "?"
        opacity: root.arrived ? 1 - root.progress : 1
    }

    Picture {
        x: (root.fromRight ? 460 : -460) * (1 - root.progress)
        width: root.width
        height: root.height
        resource: `Art/truck_${root.number}`
        mirror: root.fromRight
        opacity: root.arrived ? 1 : 0
        rotation: root.fromRight ? -root.dip : root.dip
        transformOrigin: Item.Bottom
    }
}
