import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.12, 0.9, 0.5)

    // Chassis
    Box { color: Paint.red; size: Qt.vector3d(1.04, 0.1, 0.38); position: Qt.vector3d(-0.01, 0.21, 0) }
    // Boiler
    Cylinder { color: Paint.green; size: Qt.vector3d(0.38, 0.6, 0.38); position: Qt.vector3d(0.15, 0.44, 0)
               eulerRotation.z: 90 }
    // Smokebox
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.4, 0.1, 0.4); position: Qt.vector3d(0.43, 0.44, 0)
               eulerRotation.z: 90 }
    // Cab
    Box { color: Paint.green; size: Qt.vector3d(0.36, 0.5, 0.42); position: Qt.vector3d(-0.33, 0.5, 0) }
    // Window
    Box { color: Paint.glow; size: Qt.vector3d(0.2, 0.18, 0.44); position: Qt.vector3d(-0.33, 0.6, 0) }
    // Roof
    Box { color: Paint.red; size: Qt.vector3d(0.46, 0.07, 0.5); position: Qt.vector3d(-0.33, 0.78, 0) }
    // Funnel
    Cone { color: Paint.dark; size: Qt.vector3d(0.26, 0.4, 0.26); position: Qt.vector3d(0.32, 0.7, 0)
           eulerRotation.x: 180 }
    // Dome
    Ball { color: Paint.gold; size: Qt.vector3d(0.17, 0.22, 0.17); position: Qt.vector3d(0.05, 0.64, 0) }
    // Wheel
    Cylinder { color: Paint.yellow; size: Qt.vector3d(0.38, 0.46, 0.38); position: Qt.vector3d(-0.31, 0.19, 0)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.yellow; size: Qt.vector3d(0.24, 0.44, 0.24); position: Qt.vector3d(0.07, 0.12, 0)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.yellow; size: Qt.vector3d(0.24, 0.44, 0.24); position: Qt.vector3d(0.35, 0.12, 0)
               eulerRotation.x: 90 }
    // Lamp
    Ball { color: Paint.glow; size: Qt.vector3d(0.12, 0.14, 0.14); position: Qt.vector3d(0.5, 0.46, 0) }
}
