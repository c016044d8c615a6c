import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

BoxProp {
    id: box

    size: Qt.vector3d(0.86, 0.66, 0.76)

    Box { color: Paint.teal; size: Qt.vector3d(0.8, 0.56, 0.7); y: 0.28 }
    // Inside
    Box { color: Paint.dark; size: Qt.vector3d(0.72, 0.01, 0.62); y: 0.56 }
    // Lid and latch
    Node {
        position: Qt.vector3d(0, 0.56, -0.38)
        eulerRotation.x: -110 * box.openness

        Box { color: Paint.cream; size: Qt.vector3d(0.86, 0.1, 0.76); position: Qt.vector3d(0, 0.05, 0.38) }
        Box { color: Paint.gold; size: Qt.vector3d(0.14, 0.18, 0.04); z: 0.76 }
    }
}
