import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.13, 1.08, 0.82)

    // Seat
    Box { color: Paint.red; size: Qt.vector3d(0.86, 0.26, 0.76); position: Qt.vector3d(0, 0.25, 0.01) }
    // Back
    Box { color: Paint.red; size: Qt.vector3d(0.8, 0.62, 0.2); position: Qt.vector3d(0, 0.66, -0.29) }
    // Headrest
    Cylinder { color: Paint.red; size: Qt.vector3d(0.24, 0.8, 0.24); position: Qt.vector3d(0, 0.96, -0.29)
               eulerRotation.z: 90 }
    // Cushion
    Box { color: Paint.cream; size: Qt.vector3d(0.6, 0.14, 0.62); position: Qt.vector3d(0, 0.45, 0.1) }
    // Side
    Box { color: Paint.red; size: Qt.vector3d(0.18, 0.3, 0.76); position: Qt.vector3d(0.42, 0.42, 0.01) }
    Box { color: Paint.red; size: Qt.vector3d(0.18, 0.3, 0.76); position: Qt.vector3d(-0.42, 0.42, 0.01) }
    // Armrest
    Cylinder { color: Paint.coral; size: Qt.vector3d(0.27, 0.8, 0.27); position: Qt.vector3d(0.43, 0.59, 0.01)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.coral; size: Qt.vector3d(0.27, 0.8, 0.27); position: Qt.vector3d(-0.43, 0.59, 0.01)
               eulerRotation.x: 90 }
    // Leg
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.11, 0.14, 0.11); position: Qt.vector3d(0.36, 0.07, 0.3) }
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.11, 0.14, 0.11); position: Qt.vector3d(-0.36, 0.07, 0.3) }
    // Button
    Ball { color: Paint.gold; size: Qt.vector3d(0.08, 0.08, 0.06); position: Qt.vector3d(0.16, 0.76, -0.19) }
    Ball { color: Paint.gold; size: Qt.vector3d(0.08, 0.08, 0.06); position: Qt.vector3d(-0.16, 0.76, -0.19) }
}
