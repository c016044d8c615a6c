import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.9, 1.1, 0.68)

    // Body
    Ball { color: Paint.wood; size: Qt.vector3d(0.56, 0.6, 0.48); position: Qt.vector3d(0, 0.32, -0.1) }
    // Tummy
    Ball { color: Paint.sand; size: Qt.vector3d(0.34, 0.38, 0.2); position: Qt.vector3d(0, 0.31, 0.07) }
    // Head
    Ball { color: Paint.wood; size: Qt.vector3d(0.54, 0.48, 0.48); position: Qt.vector3d(0, 0.78, -0.08) }
    // Ear
    Ball { color: Paint.wood; size: Qt.vector3d(0.21, 0.21, 0.12); position: Qt.vector3d(0.22, 1, -0.1) }
    Ball { color: Paint.wood; size: Qt.vector3d(0.21, 0.21, 0.12); position: Qt.vector3d(-0.22, 1, -0.1) }
    // Muzzle
    Ball { color: Paint.sand; size: Qt.vector3d(0.24, 0.18, 0.18); position: Qt.vector3d(0, 0.72, 0.13) }
    // Nose
    Ball { color: Paint.dark; size: Qt.vector3d(0.09, 0.07, 0.07); position: Qt.vector3d(0, 0.76, 0.22) }
    // Eye
    Ball { color: Paint.dark; size: Qt.vector3d(0.07, 0.08, 0.06); position: Qt.vector3d(0.11, 0.86, 0.12) }
    Ball { color: Paint.dark; size: Qt.vector3d(0.07, 0.08, 0.06); position: Qt.vector3d(-0.11, 0.86, 0.12) }
    // Arm
    Ball { color: Paint.wood; size: Qt.vector3d(0.19, 0.38, 0.19); position: Qt.vector3d(0.31, 0.42, -0.02)
           eulerRotation: Qt.vector3d(-20, 0, 40) }
    Ball { color: Paint.wood; size: Qt.vector3d(0.19, 0.38, 0.19); position: Qt.vector3d(-0.31, 0.42, -0.02)
           eulerRotation: Qt.vector3d(-20, 0, -40) }
    // Leg
    Ball { color: Paint.wood; size: Qt.vector3d(0.24, 0.24, 0.42); position: Qt.vector3d(0.21, 0.12, 0.14)
           eulerRotation.y: 20 }
    Ball { color: Paint.wood; size: Qt.vector3d(0.24, 0.24, 0.42); position: Qt.vector3d(-0.21, 0.12, 0.14)
           eulerRotation.y: -20 }
    // Bow
    Ball { color: Paint.red; size: Qt.vector3d(0.16, 0.13, 0.1); position: Qt.vector3d(0.07, 0.55, 0.11) }
    Ball { color: Paint.red; size: Qt.vector3d(0.16, 0.13, 0.1); position: Qt.vector3d(-0.07, 0.55, 0.11) }
}
