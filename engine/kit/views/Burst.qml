pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Engine

// Particles that fly out from this point, fall and fade, each time that it is set running.
Item {
    id: root

    property string resource: "Art/sparkle"
    property int count: 14
    property real size: 30
    property real reach: 150
    property real fall: 60
    property alias running: flight.running
    property alias loops: flight.loops
    property alias duration: flight.duration
    property real progress: 0

    opacity: running ? Math.min(1, 3 * (1 - progress)) : 0

    NumberAnimation {
        id: flight

        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 900
    }

    Repeater {
        model: root.count

        Picture {
            required property int index
            // The golden angle spreads any number of particles evenly without looking regular.
            readonly property real angle: index * 2.4
            readonly property real distance: root.reach * (0.45 + 0.55 * ((index * 0.37) % 1))
                * (1 - Math.pow(1 - root.progress, 3))

            x: Math.cos(angle) * distance - width / 2
            y: Math.sin(angle) * distance + root.fall * root.progress * root.progress - height / 2
            width: root.size
            rotation: index * 47 + root.progress * (index % 2 ? 220 : -220)
            resource: root.resource
        }
    }
}
