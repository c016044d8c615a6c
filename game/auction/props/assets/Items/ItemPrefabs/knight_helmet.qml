import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.76, 1.23, 0.76)

    // Gorget
    Cone { color: Paint.steel; size: Qt.vector3d(0.76, 0.4, 0.76); position: Qt.vector3d(0, 0.2, 0) }
    // Helm
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.58, 0.44, 0.58); position: Qt.vector3d(0, 0.42, 0) }
    // Dome
    Ball { color: Paint.steel; size: Qt.vector3d(0.58, 0.54, 0.58); position: Qt.vector3d(0, 0.64, 0) }
    // Brow
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.61, 0.06, 0.61); position: Qt.vector3d(0, 0.66, 0) }
    // Slit
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.52, 0.09, 0.52); position: Qt.vector3d(0, 0.55, 0.05) }
    // Nasal
    Box { color: Paint.gold; size: Qt.vector3d(0.07, 0.44, 0.06); position: Qt.vector3d(0, 0.44, 0.3) }
    // Hinge
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.13, 0.63, 0.13); position: Qt.vector3d(0, 0.52, 0)
               eulerRotation.z: 90 }
    // Socket
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.1, 0.12, 0.1); position: Qt.vector3d(0, 0.94, 0) }
    // Plume
    Ball { color: Paint.red; size: Qt.vector3d(0.17, 0.32, 0.52); position: Qt.vector3d(0, 1.06, -0.13)
           eulerRotation.x: -15 }
}
