import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1, 0.94, 0.92)

    // Cushion
    Ball { color: Paint.purple; size: Qt.vector3d(1, 0.28, 0.92); position: Qt.vector3d(0, 0.14, 0) }
    // Band
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.68, 0.24, 0.68); position: Qt.vector3d(0, 0.36, 0) }
    // Ermine
    Cylinder { color: Paint.white; size: Qt.vector3d(0.74, 0.09, 0.74); position: Qt.vector3d(0, 0.27, 0) }
    // Cap
    Ball { color: Paint.red; size: Qt.vector3d(0.56, 0.56, 0.56); position: Qt.vector3d(0, 0.52, 0) }
    // Point
    Cone { color: Paint.gold; size: Qt.vector3d(0.22, 0.36, 0.18); position: Qt.vector3d(0.28, 0.64, 0)
           eulerRotation.z: -10 }
    Cone { color: Paint.gold; size: Qt.vector3d(0.22, 0.36, 0.18); position: Qt.vector3d(-0.28, 0.64, 0)
           eulerRotation.z: 10 }
    Cone { color: Paint.gold; size: Qt.vector3d(0.22, 0.36, 0.14); position: Qt.vector3d(0.15, 0.64, 0.24)
           eulerRotation: Qt.vector3d(10, 30, 0) }
    Cone { color: Paint.gold; size: Qt.vector3d(0.22, 0.36, 0.14); position: Qt.vector3d(-0.15, 0.64, 0.24)
           eulerRotation: Qt.vector3d(10, -30, 0) }
    Cone { color: Paint.gold; size: Qt.vector3d(0.22, 0.36, 0.14); position: Qt.vector3d(0, 0.64, -0.28)
           eulerRotation.x: -10 }
    // Orb
    Ball { color: Paint.gold; size: Qt.vector3d(0.16, 0.16, 0.16); position: Qt.vector3d(0, 0.86, 0) }
    // Jewel
    Ball { color: Paint.teal; size: Qt.vector3d(0.15, 0.15, 0.09); position: Qt.vector3d(0, 0.41, 0.34) }
    Ball { color: Paint.blue; size: Qt.vector3d(0.12, 0.12, 0.12); position: Qt.vector3d(0.24, 0.41, 0.22) }
    Ball { color: Paint.blue; size: Qt.vector3d(0.12, 0.12, 0.12); position: Qt.vector3d(-0.24, 0.41, 0.22) }
}
