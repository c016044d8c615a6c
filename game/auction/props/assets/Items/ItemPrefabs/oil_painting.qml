import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.96, 1.29, 0.66)

    // Leg
    Cylinder { color: Paint.wood; size: Qt.vector3d(0.07, 1.31, 0.07); position: Qt.vector3d(0.22, 0.645, 0.1)
               eulerRotation: Qt.vector3d(166, 47, 0) }
    Cylinder { color: Paint.wood; size: Qt.vector3d(0.07, 1.31, 0.07); position: Qt.vector3d(-0.22, 0.645, 0.1)
               eulerRotation: Qt.vector3d(166, -47, 0) }
    Cylinder { color: Paint.wood; size: Qt.vector3d(0.07, 1.22, 0.07); position: Qt.vector3d(0, 0.605, -0.16)
               eulerRotation: Qt.vector3d(168, 180, 0) }

    Node {
        position: Qt.vector3d(0, 0.8, 0.15)
        eulerRotation: Qt.vector3d(-10, 0, 0)

        // Frame
        Box { color: Paint.gold; size: Qt.vector3d(0.96, 0.74, 0.07) }
        // Sky
        Box { color: Paint.sky; size: Qt.vector3d(0.8, 0.58, 0.02); position: Qt.vector3d(0, 0, 0.04) }
        // Sun
        Cylinder { color: Paint.orange; size: Qt.vector3d(0.16, 0.02, 0.16); position: Qt.vector3d(0.23, 0.14, 0.05)
                   eulerRotation.x: 90 }
        // Mountain
        Cone { color: Paint.purple; size: Qt.vector3d(0.52, 0.4, 0.03); position: Qt.vector3d(-0.12, 0.01, 0.06) }
        // Hill
        Cone { color: Paint.teal; size: Qt.vector3d(0.4, 0.24, 0.03); position: Qt.vector3d(0.18, -0.07, 0.07) }
        // Meadow
        Box { color: Paint.green; size: Qt.vector3d(0.8, 0.14, 0.04); position: Qt.vector3d(0, -0.22, 0.07) }
        // Ledge
        Box { color: Paint.wood; size: Qt.vector3d(0.84, 0.06, 0.16); position: Qt.vector3d(0, -0.4, 0.03) }
    }
}
