import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.01, 1.06, 0.39)

    // Case
    Box { color: Paint.orange; size: Qt.vector3d(0.92, 0.58, 0.32); position: Qt.vector3d(-0.05, 0.29, -0.04) }
    // Trim
    Box { color: Paint.cream; size: Qt.vector3d(0.84, 0.48, 0.03); position: Qt.vector3d(-0.05, 0.29, 0.12) }
    // Speaker
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.4, 0.03, 0.4); position: Qt.vector3d(-0.24, 0.29, 0.14)
               eulerRotation.x: 90 }
    // Cone
    Cylinder { color: Paint.wood; size: Qt.vector3d(0.16, 0.03, 0.16); position: Qt.vector3d(-0.24, 0.29, 0.16)
               eulerRotation.x: 90 }
    // Scale
    Box { color: Paint.teal; size: Qt.vector3d(0.32, 0.13, 0.03); position: Qt.vector3d(0.17, 0.41, 0.14) }
    // Knob
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.12, 0.08, 0.12); position: Qt.vector3d(0.08, 0.19, 0.15)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.12, 0.08, 0.12); position: Qt.vector3d(0.26, 0.19, 0.15)
               eulerRotation.x: 90 }
    // Handle
    Box { color: Paint.dark; size: Qt.vector3d(0.48, 0.06, 0.09); position: Qt.vector3d(-0.05, 0.7, -0.04) }
    // Post
    Box { color: Paint.dark; size: Qt.vector3d(0.06, 0.12, 0.09); position: Qt.vector3d(0.16, 0.62, -0.04) }
    Box { color: Paint.dark; size: Qt.vector3d(0.06, 0.12, 0.09); position: Qt.vector3d(-0.26, 0.62, -0.04) }
    // Aerial
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.03, 0.51, 0.03); position: Qt.vector3d(0.4, 0.82, -0.12)
               eulerRotation.z: -21 }
}
