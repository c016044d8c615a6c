import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.07, 1.25, 0.57)

    // Leg
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.07, 0.76, 0.07); position: Qt.vector3d(0.18, 0.355, 0.16)
               eulerRotation: Qt.vector3d(151, 61, 0) }
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.07, 0.76, 0.07); position: Qt.vector3d(-0.14, 0.355, 0.16)
               eulerRotation: Qt.vector3d(151, -61, 0) }
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.07, 0.76, 0.07); position: Qt.vector3d(-0.05, 0.355, -0.09)
               eulerRotation: Qt.vector3d(152, -156, 0) }
    // Mount
    Ball { color: Paint.gold; size: Qt.vector3d(0.18, 0.2, 0.18); position: Qt.vector3d(0.02, 0.71, 0.07) }

    Node {
        position: Qt.vector3d(0.02, 0.89, 0.07)
        eulerRotation: Qt.vector3d(0, 0, 26)

        // Tube
        Cylinder { color: Paint.navy; size: Qt.vector3d(0.24, 0.6, 0.24); position: Qt.vector3d(0.08, 0, 0)
                   eulerRotation.z: 90 }
        // Hood
        Cylinder { color: Paint.gold; size: Qt.vector3d(0.31, 0.16, 0.31); position: Qt.vector3d(0.42, 0, 0)
                   eulerRotation.z: 90 }
        // Lens
        Cylinder { color: Paint.sky; size: Qt.vector3d(0.24, 0.02, 0.24); position: Qt.vector3d(0.5, 0, 0)
                   eulerRotation.z: 90 }
        // Band
        Cylinder { color: Paint.gold; size: Qt.vector3d(0.26, 0.06, 0.26); position: Qt.vector3d(-0.18, 0, 0)
                   eulerRotation.z: 90 }
        // Draw
        Cylinder { color: Paint.gold; size: Qt.vector3d(0.16, 0.26, 0.16); position: Qt.vector3d(-0.34, 0, 0)
                   eulerRotation.z: 90 }
        // Eyepiece
        Cylinder { color: Paint.dark; size: Qt.vector3d(0.1, 0.14, 0.1); position: Qt.vector3d(-0.52, 0, 0)
                   eulerRotation.z: 90 }
    }
}
