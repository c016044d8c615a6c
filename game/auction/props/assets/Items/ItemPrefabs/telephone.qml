import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.06, 0.87, 0.67)

    // Base
    Box { color: Paint.red; size: Qt.vector3d(0.68, 0.14, 0.6); position: Qt.vector3d(0, 0.18, -0.03) }
    // Body
    Ball { color: Paint.red; size: Qt.vector3d(0.66, 0.62, 0.58); position: Qt.vector3d(0, 0.31, -0.03) }
    // Dial
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.42, 0.05, 0.42); position: Qt.vector3d(0, 0.46, 0.18)
               eulerRotation.x: 48 }
    // Centre
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.15, 0.07, 0.15); position: Qt.vector3d(0, 0.47, 0.19)
               eulerRotation.x: 48 }
    // Cradle
    Box { color: Paint.steel; size: Qt.vector3d(0.05, 0.18, 0.1); position: Qt.vector3d(0.13, 0.65, -0.09) }
    Box { color: Paint.steel; size: Qt.vector3d(0.05, 0.18, 0.1); position: Qt.vector3d(-0.13, 0.65, -0.09) }
    // Handset
    Cylinder { color: Paint.red; size: Qt.vector3d(0.15, 0.72, 0.15); position: Qt.vector3d(0, 0.79, -0.09)
               eulerRotation.z: 90 }
    // Cup
    Ball { color: Paint.red; size: Qt.vector3d(0.3, 0.28, 0.3); position: Qt.vector3d(0.38, 0.73, -0.09) }
    Ball { color: Paint.red; size: Qt.vector3d(0.3, 0.28, 0.3); position: Qt.vector3d(-0.38, 0.73, -0.09) }
    // Pad
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.27, 0.06, 0.27); position: Qt.vector3d(0.39, 0.62, -0.09) }
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.27, 0.06, 0.27); position: Qt.vector3d(-0.39, 0.62, -0.09) }
}
