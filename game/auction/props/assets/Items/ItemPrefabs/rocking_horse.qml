import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.25, 1.17, 0.38)

    // Rocker
    Box { color: Paint.red; size: Qt.vector3d(0.46, 0.06, 0.34); position: Qt.vector3d(-0.03, 0.03, 0) }
    Box { color: Paint.red; size: Qt.vector3d(0.4, 0.06, 0.34); position: Qt.vector3d(0.37, 0.11, 0)
          eulerRotation.z: 24 }
    Box { color: Paint.red; size: Qt.vector3d(0.4, 0.06, 0.34); position: Qt.vector3d(-0.43, 0.11, 0)
          eulerRotation.z: -24 }
    // Leg
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.13, 0.44, 0.13); position: Qt.vector3d(0.26, 0.31, 0)
               eulerRotation.z: -162 }
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.13, 0.44, 0.13); position: Qt.vector3d(-0.32, 0.31, 0)
               eulerRotation.z: 162 }
    // Body
    Ball { color: Paint.cream; size: Qt.vector3d(0.76, 0.36, 0.34); position: Qt.vector3d(-0.03, 0.56, 0) }
    // Neck
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.21, 0.34, 0.21); position: Qt.vector3d(0.27, 0.76, 0)
               eulerRotation.z: -21 }
    // Head
    Ball { color: Paint.cream; size: Qt.vector3d(0.42, 0.23, 0.22); position: Qt.vector3d(0.43, 0.92, 0)
           eulerRotation.z: -25 }
    // Mane
    Ball { color: Paint.darkWood; size: Qt.vector3d(0.16, 0.5, 0.1); position: Qt.vector3d(0.18, 0.86, 0)
           eulerRotation.z: -22 }
    // Ear
    Cone { color: Paint.cream; size: Qt.vector3d(0.09, 0.15, 0.14); position: Qt.vector3d(0.32, 1.09, 0) }
    // Eye
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.05, 0.22, 0.05); position: Qt.vector3d(0.43, 0.96, 0)
               eulerRotation.x: 90 }
    // Saddle
    Ball { color: Paint.teal; size: Qt.vector3d(0.32, 0.22, 0.38); position: Qt.vector3d(-0.07, 0.66, 0) }
    // Tail
    Ball { color: Paint.darkWood; size: Qt.vector3d(0.13, 0.38, 0.11); position: Qt.vector3d(-0.45, 0.52, 0)
           eulerRotation.z: -25 }
}
