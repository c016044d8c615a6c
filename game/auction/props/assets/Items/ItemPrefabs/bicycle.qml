import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.28, 0.86, 0.46)

    // Tyre
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.52, 0.06, 0.52); position: Qt.vector3d(0.38, 0.26, 0)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.52, 0.06, 0.52); position: Qt.vector3d(-0.38, 0.26, 0)
               eulerRotation.x: 90 }
    // Wheel
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.4, 0.07, 0.4); position: Qt.vector3d(0.38, 0.26, 0)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.4, 0.07, 0.4); position: Qt.vector3d(-0.38, 0.26, 0)
               eulerRotation.x: 90 }
    // Stay
    Cylinder { color: Paint.red; size: Qt.vector3d(0.06, 0.41, 0.06); position: Qt.vector3d(-0.27, 0.43, 0.025)
               eulerRotation: Qt.vector3d(34, 103, 0) }
    Cylinder { color: Paint.red; size: Qt.vector3d(0.06, 0.34, 0.06); position: Qt.vector3d(-0.21, 0.25, 0.05)
               eulerRotation.z: -93 }
    // Tube
    Cylinder { color: Paint.red; size: Qt.vector3d(0.06, 0.51, 0.06); position: Qt.vector3d(-0.12, 0.48, 0.015)
               eulerRotation: Qt.vector3d(19, -101, 0) }
    Cylinder { color: Paint.red; size: Qt.vector3d(0.06, 0.42, 0.06); position: Qt.vector3d(0.05, 0.62, 0)
               eulerRotation.z: -85 }
    Cylinder { color: Paint.red; size: Qt.vector3d(0.06, 0.49, 0.06); position: Qt.vector3d(0.11, 0.43, 0.015)
               eulerRotation: Qt.vector3d(38, 96, 0) }
    // Fork
    Cylinder { color: Paint.red; size: Qt.vector3d(0.06, 0.58, 0.06); position: Qt.vector3d(0.3, 0.54, 0.025)
               eulerRotation: Qt.vector3d(17, -107, 0) }
    // Saddle
    Ball { color: Paint.darkWood; size: Qt.vector3d(0.26, 0.09, 0.15); position: Qt.vector3d(-0.2, 0.75, 0) }
    // Handlebar
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.06, 0.46, 0.06); position: Qt.vector3d(0.22, 0.83, 0)
               eulerRotation.x: 90 }
    // Crank
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.16, 0.1, 0.16); position: Qt.vector3d(-0.04, 0.24, 0.03)
               eulerRotation.x: 90 }
}
