import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.91, 1.68, 0.79)

    // Hull
    Ball { color: Paint.white; size: Qt.vector3d(0.54, 1.24, 0.54); position: Qt.vector3d(0, 0.81, 0.07) }
    // Nose
    Cone { color: Paint.red; size: Qt.vector3d(0.39, 0.44, 0.39); position: Qt.vector3d(0, 1.46, 0.07) }
    // Band
    Cylinder { color: Paint.red; size: Qt.vector3d(0.52, 0.09, 0.52); position: Qt.vector3d(0, 0.59, 0.07) }
    // Porthole
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.28, 0.08, 0.28); position: Qt.vector3d(0, 0.97, 0.31)
               eulerRotation.x: 90 }
    // Glass
    Ball { color: Paint.sky; size: Qt.vector3d(0.2, 0.2, 0.1); position: Qt.vector3d(0, 0.97, 0.35) }
    // Nozzle
    Cone { color: Paint.slate; size: Qt.vector3d(0.36, 0.34, 0.36); position: Qt.vector3d(0, 0.21, 0.07) }
    // Fin
    Ball { color: Paint.red; size: Qt.vector3d(0.2, 0.62, 0.07); position: Qt.vector3d(0.32, 0.29, 0.13)
           eulerRotation: Qt.vector3d(0, -15, 20) }
    Ball { color: Paint.red; size: Qt.vector3d(0.2, 0.62, 0.07); position: Qt.vector3d(-0.32, 0.29, 0.13)
           eulerRotation: Qt.vector3d(0, 15, -20) }
    Ball { color: Paint.red; size: Qt.vector3d(0.07, 0.62, 0.2); position: Qt.vector3d(0, 0.29, -0.25)
           eulerRotation.x: 20 }
}
