import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.77, 0.84, 0.88)

    Node {
        position: Qt.vector3d(-0.01, 0, -0.04)
        eulerRotation: Qt.vector3d(0, -35, 0)

        // Body
        Ball { color: Paint.yellow; size: Qt.vector3d(0.64, 0.5, 0.8); position: Qt.vector3d(0, 0.25, 0) }
        // Head
        Ball { color: Paint.yellow; size: Qt.vector3d(0.46, 0.44, 0.46); position: Qt.vector3d(0, 0.62, 0.18) }
        // Beak
        Ball { color: Paint.orange; size: Qt.vector3d(0.28, 0.11, 0.26); position: Qt.vector3d(0, 0.57, 0.42) }
        // Eye
        Ball { color: Paint.dark; size: Qt.vector3d(0.07, 0.1, 0.07); position: Qt.vector3d(0.12, 0.69, 0.35) }
        Ball { color: Paint.dark; size: Qt.vector3d(0.07, 0.1, 0.07); position: Qt.vector3d(-0.12, 0.69, 0.35) }
        // Wing
        Ball { color: Paint.gold; size: Qt.vector3d(0.14, 0.26, 0.44); position: Qt.vector3d(0.29, 0.29, -0.04)
               eulerRotation.x: 15 }
        Ball { color: Paint.gold; size: Qt.vector3d(0.14, 0.26, 0.44); position: Qt.vector3d(-0.29, 0.29, -0.04)
               eulerRotation.x: 15 }
        // Tail
        Cone { color: Paint.yellow; size: Qt.vector3d(0.28, 0.32, 0.22); position: Qt.vector3d(0, 0.42, -0.38)
               eulerRotation.x: -45 }
    }
}
