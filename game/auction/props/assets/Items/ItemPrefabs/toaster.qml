import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.14, 0.88, 0.46)

    // Body
    Box { color: Paint.teal; size: Qt.vector3d(0.62, 0.48, 0.42); position: Qt.vector3d(-0.06, 0.31, -0.02) }
    // End
    Cylinder { color: Paint.teal; size: Qt.vector3d(0.42, 0.48, 0.42); position: Qt.vector3d(0.24, 0.31, -0.02) }
    Cylinder { color: Paint.teal; size: Qt.vector3d(0.42, 0.48, 0.42); position: Qt.vector3d(-0.36, 0.31, -0.02) }
    // Base
    Box { color: Paint.dark; size: Qt.vector3d(0.88, 0.08, 0.42); position: Qt.vector3d(-0.06, 0.04, -0.02) }
    // Top
    Box { color: Paint.steel; size: Qt.vector3d(0.68, 0.04, 0.36); position: Qt.vector3d(-0.06, 0.56, -0.02) }
    // Toast
    Box { color: Paint.sand; size: Qt.vector3d(0.4, 0.26, 0.07); position: Qt.vector3d(-0.06, 0.66, 0.07) }
    Box { color: Paint.sand; size: Qt.vector3d(0.4, 0.26, 0.07); position: Qt.vector3d(-0.06, 0.66, -0.11) }
    // Crust
    Ball { color: Paint.wood; size: Qt.vector3d(0.5, 0.18, 0.09); position: Qt.vector3d(-0.06, 0.79, 0.07) }
    Ball { color: Paint.wood; size: Qt.vector3d(0.5, 0.18, 0.09); position: Qt.vector3d(-0.06, 0.79, -0.11) }
    // Lever
    Box { color: Paint.dark; size: Qt.vector3d(0.16, 0.06, 0.14); position: Qt.vector3d(0.49, 0.42, -0.02) }
    // Dial
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.18, 0.05, 0.18); position: Qt.vector3d(-0.06, 0.28, 0.2)
               eulerRotation.x: 90 }
}
