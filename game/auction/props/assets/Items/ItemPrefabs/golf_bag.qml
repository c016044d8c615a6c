import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.83, 1.52, 0.51)

    // Bag
    Cylinder { color: Paint.green; size: Qt.vector3d(0.42, 0.84, 0.42); position: Qt.vector3d(-0.01, 0.42, -0.02) }
    // Collar
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.46, 0.1, 0.46); position: Qt.vector3d(-0.01, 0.84, -0.02) }
    // Foot
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.46, 0.09, 0.46); position: Qt.vector3d(-0.01, 0.045, -0.02) }
    // Pocket
    Box { color: Paint.cream; size: Qt.vector3d(0.26, 0.32, 0.14); position: Qt.vector3d(-0.01, 0.34, 0.18) }
    // Shaft
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.04, 0.44, 0.04); position: Qt.vector3d(-0.15, 1.07, -0.02)
               eulerRotation.z: 16 }
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.04, 0.56, 0.04); position: Qt.vector3d(0.02, 1.14, -0.09)
               eulerRotation: Qt.vector3d(3, 135, 0) }
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.04, 0.39, 0.04); position: Qt.vector3d(0.155, 1.04, 0.04)
               eulerRotation: Qt.vector3d(23, 75, 0) }
    // Club
    Ball { color: Paint.red; size: Qt.vector3d(0.26, 0.16, 0.16); position: Qt.vector3d(-0.28, 1.3, -0.02) }
    Ball { color: Paint.dark; size: Qt.vector3d(0.26, 0.16, 0.16); position: Qt.vector3d(0.11, 1.44, -0.1) }
    Box { color: Paint.steel; size: Qt.vector3d(0.2, 0.1, 0.05); position: Qt.vector3d(0.31, 1.23, 0.06)
          eulerRotation.z: 15 }
    // Ball
    Ball { color: Paint.white; size: Qt.vector3d(0.16, 0.16, 0.16); position: Qt.vector3d(0.31, 0.08, 0.18) }
}
