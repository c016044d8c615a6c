import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.97, 0.62, 0.82)

    Node {
        position: Qt.vector3d(0, 0.3, -0.01)
        eulerRotation: Qt.vector3d(-52, -15, 0)

        // Frame
        Cylinder { color: Paint.red; size: Qt.vector3d(0.78, 0.16, 0.78); eulerRotation.x: 90 }
        // Skin
        Cylinder { color: Paint.cream; size: Qt.vector3d(0.66, 0.17, 0.66); position: Qt.vector3d(0, 0, 0.01)
                   eulerRotation.x: 90 }
        // Emblem
        Cylinder { color: Paint.orange; size: Qt.vector3d(0.22, 0.17, 0.22); position: Qt.vector3d(0, 0, 0.02)
                   eulerRotation.x: 90 }
        // Jingle
        Cylinder { color: Paint.gold; size: Qt.vector3d(0.19, 0.06, 0.19); position: Qt.vector3d(0.4, 0, 0.02)
                   eulerRotation.x: 90 }
        Cylinder { color: Paint.gold; size: Qt.vector3d(0.19, 0.06, 0.19); position: Qt.vector3d(-0.4, 0, 0.02)
                   eulerRotation.x: 90 }
        Cylinder { color: Paint.gold; size: Qt.vector3d(0.19, 0.06, 0.19); position: Qt.vector3d(0.2, 0.35, 0.02)
                   eulerRotation.x: 90 }
        Cylinder { color: Paint.gold; size: Qt.vector3d(0.19, 0.06, 0.19); position: Qt.vector3d(-0.2, 0.35, 0.02)
                   eulerRotation.x: 90 }
        Cylinder { color: Paint.gold; size: Qt.vector3d(0.19, 0.06, 0.19); position: Qt.vector3d(0.2, -0.35, 0.02)
                   eulerRotation.x: 90 }
        Cylinder { color: Paint.gold; size: Qt.vector3d(0.19, 0.06, 0.19); position: Qt.vector3d(-0.2, -0.35, 0.02)
                   eulerRotation.x: 90 }
    }
}
