import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.04, 0.93, 0.54)

    // Table
    Box { color: Paint.wood; size: Qt.vector3d(1.04, 0.12, 0.52); position: Qt.vector3d(0, 0.06, -0.01) }
    // Pillar
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.28, 0.52, 0.26); position: Qt.vector3d(0.26, 0.38, -0.01) }
    // Arm
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.25, 0.66, 0.25); position: Qt.vector3d(-0.02, 0.64, -0.01)
               eulerRotation.z: 90 }
    // Head
    Box { color: Paint.dark; size: Qt.vector3d(0.2, 0.36, 0.25); position: Qt.vector3d(-0.34, 0.6, -0.01) }
    // Needle
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.04, 0.28, 0.04); position: Qt.vector3d(-0.34, 0.3, -0.01) }
    // Band
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.27, 0.04, 0.27); position: Qt.vector3d(0.12, 0.64, -0.01)
               eulerRotation.z: 90 }
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.27, 0.04, 0.27); position: Qt.vector3d(-0.12, 0.64, -0.01)
               eulerRotation.z: 90 }
    // Wheel
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.42, 0.07, 0.42); position: Qt.vector3d(0.45, 0.62, -0.01)
               eulerRotation.z: 90 }
    // Spool
    Cylinder { color: Paint.red; size: Qt.vector3d(0.12, 0.16, 0.12); position: Qt.vector3d(0.14, 0.85, -0.01) }
    // Cloth
    Box { color: Paint.sky; size: Qt.vector3d(0.44, 0.03, 0.46); position: Qt.vector3d(-0.24, 0.13, 0.04) }
    // Badge
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.13, 0.03, 0.13); position: Qt.vector3d(0.26, 0.34, 0.12)
               eulerRotation.x: 90 }
}
