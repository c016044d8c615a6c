import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.96, 1.32, 0.6)

    // Cabinet
    Box { color: Paint.wood; size: Qt.vector3d(0.96, 0.7, 0.56); position: Qt.vector3d(0, 0.56, -0.02) }
    // Bezel
    Box { color: Paint.cream; size: Qt.vector3d(0.68, 0.58, 0.03); position: Qt.vector3d(-0.1, 0.56, 0.26) }
    // Screen
    Box { color: Paint.sky; size: Qt.vector3d(0.58, 0.48, 0.03); position: Qt.vector3d(-0.1, 0.56, 0.28) }
    // Glint
    Box { color: Paint.white; size: Qt.vector3d(0.05, 0.18, 0.01); position: Qt.vector3d(-0.26, 0.66, 0.3)
          eulerRotation.z: -35 }
    // Knob
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.13, 0.07, 0.13); position: Qt.vector3d(0.36, 0.74, 0.27)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.13, 0.07, 0.13); position: Qt.vector3d(0.36, 0.56, 0.27)
               eulerRotation.x: 90 }
    // Leg
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.08, 0.25, 0.08); position: Qt.vector3d(0.37, 0.125, 0.18)
               eulerRotation: Qt.vector3d(149, 51, 0) }
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.08, 0.25, 0.08); position: Qt.vector3d(-0.37, 0.125, 0.18)
               eulerRotation: Qt.vector3d(149, -51, 0) }
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.08, 0.25, 0.08); position: Qt.vector3d(0.37, 0.125, -0.22)
               eulerRotation: Qt.vector3d(149, 129, 0) }
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.08, 0.25, 0.08); position: Qt.vector3d(-0.37, 0.125, -0.22)
               eulerRotation: Qt.vector3d(149, -129, 0) }
    // Mount
    Ball { color: Paint.dark; size: Qt.vector3d(0.24, 0.16, 0.24); position: Qt.vector3d(0, 0.92, -0.02) }
    // Aerial
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.03, 0.47, 0.03); position: Qt.vector3d(0.14, 1.12, -0.02)
               eulerRotation.z: -36 }
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.03, 0.47, 0.03); position: Qt.vector3d(-0.14, 1.12, -0.02)
               eulerRotation.z: 36 }
}
