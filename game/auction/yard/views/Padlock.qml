import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

// A big brass padlock that hangs from the top of its shackle.
Node {
    id: root

    // From 0 (shut) to 1 (sprung).
    property real unlatched: 0
    property real swing: 0

    Node {
        y: 0.55
        eulerRotation.z: root.swing

        Box { color: Paint.steel; size: Qt.vector3d(0.46, 0.1, 0.1) }
        Box { color: Paint.steel; size: Qt.vector3d(0.1, 0.6, 0.1); position: Qt.vector3d(-0.18, -0.3, 0) }
        Box { color: Paint.steel; size: Qt.vector3d(0.1, 0.3, 0.1); position: Qt.vector3d(0.18, -0.15, 0) }
        Node {
            y: -0.55 - 0.2 * root.unlatched

            Box { color: Paint.gold; size: Qt.vector3d(0.7, 0.56, 0.24) }
            Box { color: Paint.dark; size: Qt.vector3d(0.15, 0.15, 0.26); y: 0.05; eulerRotation.z: 45 }
            Box { color: Paint.dark; size: Qt.vector3d(0.07, 0.2, 0.26); y: -0.07 }
        }
    }
}
