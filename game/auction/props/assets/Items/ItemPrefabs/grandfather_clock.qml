import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.62, 1.8, 0.48)

    // Base
    Box { color: Paint.darkWood; size: Qt.vector3d(0.62, 0.26, 0.44); position: Qt.vector3d(0, 0.13, -0.02) }
    // Trunk
    Box { color: Paint.wood; size: Qt.vector3d(0.46, 0.76, 0.34); position: Qt.vector3d(0, 0.62, -0.02) }
    // Hood
    Box { color: Paint.darkWood; size: Qt.vector3d(0.6, 0.5, 0.42); position: Qt.vector3d(0, 1.22, -0.02) }
    // Arch
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.52, 0.4, 0.52); position: Qt.vector3d(0, 1.44, -0.02)
               eulerRotation.x: 90 }
    // Bezel
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.48, 0.03, 0.48); position: Qt.vector3d(0, 1.27, 0.2)
               eulerRotation.x: 90 }
    // Face
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.4, 0.03, 0.4); position: Qt.vector3d(0, 1.27, 0.21)
               eulerRotation.x: 90 }
    // Hand
    Box { color: Paint.dark; size: Qt.vector3d(0.03, 0.17, 0.02); position: Qt.vector3d(0, 1.34, 0.23) }
    Box { color: Paint.dark; size: Qt.vector3d(0.13, 0.03, 0.02); position: Qt.vector3d(0.05, 1.25, 0.23)
          eulerRotation.z: -20 }
    // Window
    Box { color: Paint.dark; size: Qt.vector3d(0.28, 0.58, 0.02); position: Qt.vector3d(0, 0.62, 0.15) }
    // Rod
    Box { color: Paint.gold; size: Qt.vector3d(0.03, 0.38, 0.02); position: Qt.vector3d(0, 0.72, 0.17) }
    // Bob
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.19, 0.03, 0.19); position: Qt.vector3d(0, 0.48, 0.17)
               eulerRotation.x: 90 }
    // Finial
    Ball { color: Paint.gold; size: Qt.vector3d(0.12, 0.12, 0.12); position: Qt.vector3d(0, 1.74, 0.06) }
}
