import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.83, 1.22, 0.48)

    // Base
    Cone { color: Paint.gold; size: Qt.vector3d(0.48, 0.22, 0.48); position: Qt.vector3d(0, 0.11, 0) }
    // Stem
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.09, 0.56, 0.09); position: Qt.vector3d(0, 0.4, 0) }
    // Knop
    Ball { color: Paint.gold; size: Qt.vector3d(0.18, 0.18, 0.18); position: Qt.vector3d(0, 0.3, 0) }
    // Arm
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.07, 0.36, 0.07); position: Qt.vector3d(0.16, 0.48, 0)
               eulerRotation.z: -63 }
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.07, 0.36, 0.07); position: Qt.vector3d(-0.16, 0.48, 0)
               eulerRotation.z: 63 }
    // Cup
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.19, 0.07, 0.19); position: Qt.vector3d(0.32, 0.58, 0) }
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.19, 0.07, 0.19); position: Qt.vector3d(-0.32, 0.58, 0) }
    // Candle
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.11, 0.28, 0.11); position: Qt.vector3d(0.32, 0.75, 0) }
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.11, 0.28, 0.11); position: Qt.vector3d(-0.32, 0.75, 0) }
    // Flame
    Ball { color: Paint.orange; size: Qt.vector3d(0.1, 0.19, 0.1); position: Qt.vector3d(0.32, 0.98, 0) }
    Ball { color: Paint.orange; size: Qt.vector3d(0.1, 0.19, 0.1); position: Qt.vector3d(-0.32, 0.98, 0) }
    // Cup
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.19, 0.07, 0.19); position: Qt.vector3d(0, 0.7, 0) }
    // Candle
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.11, 0.3, 0.11); position: Qt.vector3d(0, 0.88, 0) }
    // Flame
    Ball { color: Paint.orange; size: Qt.vector3d(0.1, 0.19, 0.1); position: Qt.vector3d(0, 1.12, 0) }
}
