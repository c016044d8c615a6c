import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.76, 1.57, 0.54)

    // Sand
    Ball { color: Paint.sand; size: Qt.vector3d(0.64, 0.16, 0.48); position: Qt.vector3d(-0.06, 0.08, 0.03) }

    Node {
        position: Qt.vector3d(-0.06, 0.03, 0.03)
        eulerRotation: Qt.vector3d(-8, 0, -10)

        // Board
        Ball { color: Paint.yellow; size: Qt.vector3d(0.54, 1.6, 0.12); position: Qt.vector3d(0, 0.78, 0) }
        // Stripe
        Ball { color: Paint.teal; size: Qt.vector3d(0.26, 1.54, 0.14); position: Qt.vector3d(0, 0.78, 0) }
        // Stringer
        Ball { color: Paint.white; size: Qt.vector3d(0.08, 1.46, 0.155); position: Qt.vector3d(0, 0.78, 0) }
        // Badge
        Cylinder { color: Paint.red; size: Qt.vector3d(0.2, 0.15, 0.2); position: Qt.vector3d(0, 1.12, 0.01)
                   eulerRotation.x: 90 }
        // Fin
        Cone { color: Paint.red; size: Qt.vector3d(0.04, 0.24, 0.22); position: Qt.vector3d(0, 0.28, -0.14)
               eulerRotation.x: -90 }
    }
}
