import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.87, 1.33, 0.86)

    // Case
    Box { color: Paint.wood; size: Qt.vector3d(0.66, 0.26, 0.62); position: Qt.vector3d(-0.1, 0.13, 0.12) }
    // Record
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.54, 0.03, 0.54); position: Qt.vector3d(-0.1, 0.28, 0.15) }
    // Label
    Cylinder { color: Paint.red; size: Qt.vector3d(0.17, 0.04, 0.17); position: Qt.vector3d(-0.1, 0.29, 0.15) }
    // Pipe
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.09, 0.36, 0.09); position: Qt.vector3d(-0.32, 0.44, -0.12) }
    // Elbow
    Ball { color: Paint.gold; size: Qt.vector3d(0.14, 0.14, 0.14); position: Qt.vector3d(-0.31, 0.62, -0.11) }
    // Crank
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.04, 0.15, 0.04); position: Qt.vector3d(0.305, 0.14, 0.12)
               eulerRotation.z: -90 }
    // Grip
    Ball { color: Paint.dark; size: Qt.vector3d(0.1, 0.1, 0.1); position: Qt.vector3d(0.39, 0.14, 0.12) }

    Node {
        position: Qt.vector3d(-0.08, 0.82, -0.08)
        eulerRotation: Qt.vector3d(55, 82, 0)

        // Horn
        Cone { color: Paint.gold; size: Qt.vector3d(0.74, 0.66, 0.74); eulerRotation.x: 180 }
        // Rim
        Cylinder { color: Paint.orange; size: Qt.vector3d(0.77, 0.03, 0.77); position: Qt.vector3d(0, 0.33, 0) }
        // Throat
        Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.34, 0.03, 0.34); position: Qt.vector3d(0, 0.34, 0) }
    }
}
