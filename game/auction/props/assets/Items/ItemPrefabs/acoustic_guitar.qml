import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.66, 1.56, 0.4)

    // Stand
    Box { color: Paint.dark; size: Qt.vector3d(0.48, 0.06, 0.4); position: Qt.vector3d(-0.06, 0.03, 0) }

    Node {
        position: Qt.vector3d(-0.06, 0.04, 0.08)
        eulerRotation: Qt.vector3d(-12, 0, -10)

        // Belly
        Cylinder { color: Paint.orange; size: Qt.vector3d(0.66, 0.16, 0.66); position: Qt.vector3d(0, 0.33, 0)
                   eulerRotation.x: 90 }
        // Shoulder
        Cylinder { color: Paint.orange; size: Qt.vector3d(0.48, 0.156, 0.48); position: Qt.vector3d(0, 0.68, 0)
                   eulerRotation.x: 90 }
        // Hole
        Cylinder { color: Paint.dark; size: Qt.vector3d(0.2, 0.02, 0.2); position: Qt.vector3d(0, 0.6, 0.08)
                   eulerRotation.x: 90 }
        // Neck
        Box { color: Paint.darkWood; size: Qt.vector3d(0.11, 0.62, 0.06); position: Qt.vector3d(0, 1.04, 0.07) }
        // Head
        Box { color: Paint.wood; size: Qt.vector3d(0.17, 0.22, 0.07); position: Qt.vector3d(0, 1.43, 0.07) }
        // Bridge
        Box { color: Paint.darkWood; size: Qt.vector3d(0.24, 0.06, 0.04); position: Qt.vector3d(0, 0.26, 0.09) }
        // Strings
        Box { color: Paint.cream; size: Qt.vector3d(0.04, 1.12, 0.01); position: Qt.vector3d(0, 0.82, 0.11) }
        // Pegs
        Box { color: Paint.steel; size: Qt.vector3d(0.27, 0.04, 0.04); position: Qt.vector3d(0, 1.39, 0.07) }
        Box { color: Paint.steel; size: Qt.vector3d(0.27, 0.04, 0.04); position: Qt.vector3d(0, 1.48, 0.07) }
    }
}
