import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.12, 0.48, 0.92)

    // Body
    Ball { color: Paint.white; size: Qt.vector3d(0.44, 0.24, 0.52); position: Qt.vector3d(0, 0.32, 0) }
    // Arm
    Box { color: Paint.slate; size: Qt.vector3d(1, 0.06, 0.08); position: Qt.vector3d(0, 0.34, 0)
          eulerRotation.y: 45 }
    Box { color: Paint.slate; size: Qt.vector3d(1, 0.06, 0.08); position: Qt.vector3d(0, 0.34, 0)
          eulerRotation.y: -45 }
    // Motor
    Cylinder { color: Paint.orange; size: Qt.vector3d(0.13, 0.2, 0.13); position: Qt.vector3d(0.35, 0.34, 0.35) }
    Cylinder { color: Paint.orange; size: Qt.vector3d(0.13, 0.2, 0.13); position: Qt.vector3d(-0.35, 0.34, 0.35) }
    Cylinder { color: Paint.orange; size: Qt.vector3d(0.13, 0.2, 0.13); position: Qt.vector3d(0.35, 0.34, -0.35) }
    Cylinder { color: Paint.orange; size: Qt.vector3d(0.13, 0.2, 0.13); position: Qt.vector3d(-0.35, 0.34, -0.35) }
    // Rotor
    Ball { color: Paint.sky; size: Qt.vector3d(0.46, 0.03, 0.11); position: Qt.vector3d(0.35, 0.46, 0.35)
           eulerRotation.y: 25 }
    Ball { color: Paint.sky; size: Qt.vector3d(0.46, 0.03, 0.11); position: Qt.vector3d(-0.35, 0.46, 0.35)
           eulerRotation.y: -25 }
    Ball { color: Paint.sky; size: Qt.vector3d(0.46, 0.03, 0.11); position: Qt.vector3d(0.35, 0.46, -0.35)
           eulerRotation.y: -25 }
    Ball { color: Paint.sky; size: Qt.vector3d(0.46, 0.03, 0.11); position: Qt.vector3d(-0.35, 0.46, -0.35)
           eulerRotation.y: 25 }
    // Camera
    Ball { color: Paint.dark; size: Qt.vector3d(0.19, 0.19, 0.19); position: Qt.vector3d(0, 0.17, 0.17) }
    // Skid
    Box { color: Paint.slate; size: Qt.vector3d(0.04, 0.24, 0.26); position: Qt.vector3d(0.17, 0.12, 0)
          eulerRotation.z: 18 }
    Box { color: Paint.slate; size: Qt.vector3d(0.04, 0.24, 0.26); position: Qt.vector3d(-0.17, 0.12, 0)
          eulerRotation.z: -18 }
}
