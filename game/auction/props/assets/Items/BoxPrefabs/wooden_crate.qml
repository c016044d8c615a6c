import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

BoxProp {
    id: box

    size: Qt.vector3d(1, 0.88, 0.9)

    Box { color: Paint.wood; size: Qt.vector3d(0.92, 0.78, 0.82); y: 0.39 }
    // Frame
    Box { color: Paint.cardboard; size: Qt.vector3d(1, 0.13, 0.9); y: 0.065 }
    Box { color: Paint.cardboard; size: Qt.vector3d(1, 0.13, 0.9); y: 0.725 }
    Box { color: Paint.cardboard; size: Qt.vector3d(0.13, 0.54, 0.13); position: Qt.vector3d(-0.43, 0.4, 0.38) }
    Box { color: Paint.cardboard; size: Qt.vector3d(0.13, 0.54, 0.13); position: Qt.vector3d(0.43, 0.4, 0.38) }
    Box { color: Paint.cardboard; size: Qt.vector3d(0.99, 0.54, 0.13); position: Qt.vector3d(0, 0.4, -0.38) }
    // Brace
    Box { color: Paint.cardboard; size: Qt.vector3d(0.98, 0.12, 0.86); y: 0.4; eulerRotation.z: 35 }
    // Inside
    Box { color: Paint.dark; size: Qt.vector3d(0.84, 0.01, 0.74); y: 0.79 }
    // Lid
    Node {
        position: Qt.vector3d(0, 0.8, -0.45)
        eulerRotation.x: -110 * box.openness

        Box { color: Paint.wood; size: Qt.vector3d(1, 0.05, 0.9); position: Qt.vector3d(0, 0.02, 0.45) }
        Box { color: Paint.cardboard; size: Qt.vector3d(0.14, 0.04, 0.9); position: Qt.vector3d(-0.3, 0.06, 0.45) }
        Box { color: Paint.cardboard; size: Qt.vector3d(0.14, 0.04, 0.9); position: Qt.vector3d(0.3, 0.06, 0.45) }
    }
}
