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
    // From afar the point looked at is seen this far above the screen's middle.
    readonly property real bandOffset: 100

    // A close look, in metres and degrees.
    readonly property real closeY: 1.2
    readonly property real closeZ: -1.8
    readonly property real closePitch: 27
    readonly property real closeDistance: 7.9
    // The top of a unit's number sign over its door.
    readonly property real signTop: 4.52
    // During a close look the bid screens cover the top down to the auctioneer's speech bubble and the bottom up to
    // the bidders, in screen units with a little air. The sign and the front of the floor are framed between them.
    readonly property real coverTop: 112 + Theme.safeTop
    readonly property real coverBottom: 336 + Theme.safeBottom
    readonly property var closeLens: frameCloseLook()

    // The point looked at, and from where: metres and degrees.
    property real targetY: overhead ? 0.3 : inspecting ? closeY : 2.3
    property real targetZ: overhead ? -4 : inspecting ? closeZ : 0
    property real pitch: overhead ? 55 : inspecting ? closePitch : 8
    property real distance: overhead ? 8.8 : inspecting ? closeDistance : 10.5
    // The lens, and how far the camera looks down from the point looked at.
    property real lens: !overhead && inspecting ? closeLens.focal : focalLength
    property real tilt: !overhead && inspecting ? closeLens.tilt : degrees(bandOffset, focalLength)
    // The camera trails its follow target, which jumps with the finger.
    property real pan: follow.x / metre
    property real push: -follow.z / metre

    component Glide: NumberAnimation { duration: 900; easing.type: Easing.InOutCubic }
    component Trail: NumberAnimation { duration: 260; easing.type: Easing.OutCubic }

    function degrees(opposite: real, adjacent: real): real {
        return Math.atan2(opposite, adjacent) * 180 / Math.PI;
    }

    // Where an increasing function crosses zero between two points.
    function crossing(increasing: var, low: real, high: real): real {
        for (let step = 0; step < 40; ++step) {
            const middle = (low + high) / 2;
            if (increasing(middle) < 0)
                low = middle;
            else
                high = middle;
        }
        return (low + high) / 2;
    }

    function frameCloseLook(): var {
        const slope = closePitch * Math.PI / 180;
        const cameraY = closeY + closeDistance * Math.sin(slope);
        const cameraZ = closeZ + closeDistance * Math.cos(slope);
        // In radians above the line of sight, for a point in the middle of the lot.
        const angle = (y, z) => Math.atan2((y - cameraY) * Math.cos(slope) - (z - cameraZ) * Math.sin(slope),
                                           (cameraY - y) * Math.sin(slope) + (cameraZ - z) * Math.cos(slope));
        const sign = angle(signTop, 0);
        const floor = -angle(0, 0);
        const above = screenHeight / 2 - coverTop;
        const below = screenHeight / 2 - coverBottom;
        // The tilt that puts the sign and the floor on the edges of the band...
        let tilt = crossing(t => Math.tan(sign + t) * below - Math.tan(floor - t) * above, -sign, floor);
        let focal = above / Math.tan(sign + tilt);
        // ...or, where that would make the lot larger than from afar, the one that centres them in it.
        if (focal > focalLength) {
            focal = focalLength;
            tilt = crossing(t => focal * (Math.tan(sign + t) - Math.tan(floor - t)) - above + below, -sign, floor);
        }
        return { focal: focal, tilt: tilt * 180 / Math.PI };
    }

    Behavior on targetY { Glide {} }
    Behavior on targetZ { Glide {} }
    Behavior on pitch { Glide {} }
    Behavior on distance { Glide {} }
    Behavior on lens { Glide {} }
    Behavior on tilt { Glide {} }
    Behavior on pan { Trail {} }
    Behavior on push { Trail {} }

    Node { id: follow }
    Node {
        id: look

        position: Qt.vector3d(root.pan * 0.4, root.targetY, root.targetZ - root.push).times(root.metre)
        eulerRotation: Qt.vector3d(-root.pitch, root.degrees(root.pan, root.distance), 0)

        PerspectiveCamera {
            z: (root.distance - root.push) * root.metre
            eulerRotation.x: -root.tilt
            fieldOfView: 2 * root.degrees(root.screenHeight / 2, root.lens)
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
