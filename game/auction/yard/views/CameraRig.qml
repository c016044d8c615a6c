import QtQuick
import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

// The yard's camera. It shows the row from afar, comes up to a lot under inspection, and looks down on one that is collected.
Node {
    id: root

    // World units.
    required property real metre
    required property real screenHeight
    property bool overhead: false
    readonly property bool inspecting: mover.isInspecting

    // In screen units, so that a unit is equally large on every screen.
    readonly property real focalLength: 750
    // The bid screens leave a band free whose middle is this far above the screen's.
    readonly property real bandOffset: 100

    // The point looked at, and from where: metres and degrees.
    property real targetY: overhead ? 0.3 : inspecting ? 1.2 : 2.3
    property real targetZ: overhead ? -4 : inspecting ? -1.8 : 0
    property real pitch: overhead ? 55 : inspecting ? 27 : 8
    property real distance: overhead ? 8.8 : inspecting ? 7.9 : 10.5
    // The camera trails its follow target, which jumps with the finger.
    property real pan: follow.x / metre
    property real push: -follow.z / metre

    component Glide: NumberAnimation { duration: 900; easing.type: Easing.InOutCubic }
    component Trail: NumberAnimation { duration: 260; easing.type: Easing.OutCubic }

    function degrees(opposite: real, adjacent: real): real {
        return Math.atan2(opposite, adjacent) * 180 / Math.PI;
    }

    Behavior on targetY { Glide {} }
    Behavior on targetZ { Glide {} }
    Behavior on pitch { Glide {} }
    Behavior on distance { Glide {} }
    Behavior on pan { Trail {} }
    Behavior on push { Trail {} }

    Node { id: follow }
    Node {
        id: look

        position: Qt.vector3d(root.pan * 0.4, root.targetY, root.targetZ - root.push).times(root.metre)
        eulerRotation: Qt.vector3d(-root.pitch, root.degrees(root.pan, root.distance), 0)

        PerspectiveCamera {
            z: (root.distance - root.push) * root.metre
            eulerRotation.x: -root.degrees(root.bandOffset, root.focalLength)
            fieldOfView: 2 * root.degrees(root.screenHeight / 2, root.focalLength)
            clipNear: root.metre
            clipFar: 45 * root.metre
            frustumCullingEnabled: true

            Camera {}
            CameraMover {
                id: mover

                cameraControls: root
                cameraFollow: follow
                cameraLook: look
                inspectPositions: Qt.vector3d(1.5, 0, 1.2).times(root.metre)
            }
        }
    }
}
