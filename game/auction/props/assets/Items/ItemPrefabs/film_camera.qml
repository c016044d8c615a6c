import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.03, 1.36, 0.57)

    // Body
    Box { color: Paint.slate; size: Qt.vector3d(0.56, 0.38, 0.28); position: Qt.vector3d(-0.12, 0.81, 0.07) }
    // Reel
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.38, 0.1, 0.38); position: Qt.vector3d(-0.32, 1.17, 0.07)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.38, 0.1, 0.38); position: Qt.vector3d(0.07, 1.17, 0.07)
               eulerRotation.x: 90 }
    // Hub
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.13, 0.13, 0.13); position: Qt.vector3d(-0.32, 1.17, 0.07)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.13, 0.13, 0.13); position: Qt.vector3d(0.07, 1.17, 0.07)
               eulerRotation.x: 90 }
    // Hood
    Cone { color: Paint.dark; size: Qt.vector3d(0.36, 0.44, 0.36); position: Qt.vector3d(0.28, 0.81, 0.07)
           eulerRotation.z: 90 }
    // Glass
    Cylinder { color: Paint.sky; size: Qt.vector3d(0.27, 0.02, 0.27); position: Qt.vector3d(0.51, 0.81, 0.07)
               eulerRotation.z: 90 }
    // Badge
    Cylinder { color: Paint.red; size: Qt.vector3d(0.14, 0.03, 0.14); position: Qt.vector3d(-0.2, 0.81, 0.22)
               eulerRotation.x: 90 }
    // Leg
    Cylinder { color: Paint.wood; size: Qt.vector3d(0.07, 0.73, 0.07); position: Qt.vector3d(0.04, 0.335, 0.16)
               eulerRotation: Qt.vector3d(150, 61, 0) }
    Cylinder { color: Paint.wood; size: Qt.vector3d(0.07, 0.73, 0.07); position: Qt.vector3d(-0.28, 0.335, 0.16)
               eulerRotation: Qt.vector3d(150, -61, 0) }
    Cylinder { color: Paint.wood; size: Qt.vector3d(0.07, 0.72, 0.07); position: Qt.vector3d(-0.19, 0.335, -0.09)
               eulerRotation: Qt.vector3d(151, -156, 0) }
}
