import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.22, 0.43, 0.49)

    Node {
        position: Qt.vector3d(0, 0.21, 0.01)
        eulerRotation: Qt.vector3d(22, 0, 0)

        // Deck
        Box { color: Paint.teal; size: Qt.vector3d(0.84, 0.05, 0.36); position: Qt.vector3d(0, 0.1, 0) }
        // Tail
        Cylinder { color: Paint.teal; size: Qt.vector3d(0.36, 0.05, 0.36); position: Qt.vector3d(0.43, 0.13, 0)
                   eulerRotation.z: 16 }
        Cylinder { color: Paint.teal; size: Qt.vector3d(0.36, 0.05, 0.36); position: Qt.vector3d(-0.43, 0.13, 0)
                   eulerRotation.z: -16 }
        // Stripe
        Box { color: Paint.yellow; size: Qt.vector3d(0.12, 0.06, 0.365); position: Qt.vector3d(-0.09, 0.1, 0) }
        Box { color: Paint.orange; size: Qt.vector3d(0.12, 0.06, 0.365); position: Qt.vector3d(0.09, 0.1, 0) }
        // Axle
        Box { color: Paint.steel; size: Qt.vector3d(0.08, 0.1, 0.32); position: Qt.vector3d(0.3, 0.02, 0) }
        Box { color: Paint.steel; size: Qt.vector3d(0.08, 0.1, 0.32); position: Qt.vector3d(-0.3, 0.02, 0) }
        // Wheel
        Cylinder { color: Paint.red; size: Qt.vector3d(0.18, 0.1, 0.18); position: Qt.vector3d(0.3, -0.04, 0.18)
                   eulerRotation.x: 90 }
        Cylinder { color: Paint.red; size: Qt.vector3d(0.18, 0.1, 0.18); position: Qt.vector3d(-0.3, -0.04, 0.18)
                   eulerRotation.x: 90 }
        Cylinder { color: Paint.red; size: Qt.vector3d(0.18, 0.1, 0.18); position: Qt.vector3d(0.3, -0.04, -0.18)
                   eulerRotation.x: 90 }
        Cylinder { color: Paint.red; size: Qt.vector3d(0.18, 0.1, 0.18); position: Qt.vector3d(-0.3, -0.04, -0.18)
                   eulerRotation.x: 90 }
    }
}
