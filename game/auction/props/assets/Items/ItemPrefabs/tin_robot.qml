import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.99, 1.36, 0.38)

    // Body
    Box { color: Paint.teal; size: Qt.vector3d(0.5, 0.46, 0.34); position: Qt.vector3d(0, 0.58, -0.02) }
    // Head
    Box { color: Paint.steel; size: Qt.vector3d(0.4, 0.32, 0.3); position: Qt.vector3d(0, 0.99, -0.02) }
    // Eye
    Cylinder { color: Paint.glow; size: Qt.vector3d(0.12, 0.03, 0.12); position: Qt.vector3d(0.1, 1.03, 0.14)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.glow; size: Qt.vector3d(0.12, 0.03, 0.12); position: Qt.vector3d(-0.1, 1.03, 0.14)
               eulerRotation.x: 90 }
    // Mouth
    Box { color: Paint.dark; size: Qt.vector3d(0.2, 0.05, 0.02); position: Qt.vector3d(0, 0.9, 0.13) }
    // Aerial
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.03, 0.14, 0.03); position: Qt.vector3d(0, 1.21, -0.02) }
    // Lamp
    Ball { color: Paint.red; size: Qt.vector3d(0.11, 0.11, 0.11); position: Qt.vector3d(0, 1.31, -0.02) }
    // Arm
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.12, 0.32, 0.12); position: Qt.vector3d(0.335, 0.6, 0.03)
               eulerRotation: Qt.vector3d(150, 52, 0) }
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.12, 0.32, 0.12); position: Qt.vector3d(-0.335, 0.6, 0.03)
               eulerRotation: Qt.vector3d(150, -52, 0) }
    // Claw
    Ball { color: Paint.red; size: Qt.vector3d(0.17, 0.17, 0.17); position: Qt.vector3d(0.41, 0.43, 0.09) }
    Ball { color: Paint.red; size: Qt.vector3d(0.17, 0.17, 0.17); position: Qt.vector3d(-0.41, 0.43, 0.09) }
    // Leg
    Box { color: Paint.steel; size: Qt.vector3d(0.15, 0.28, 0.17); position: Qt.vector3d(0.13, 0.22, -0.02) }
    Box { color: Paint.steel; size: Qt.vector3d(0.15, 0.28, 0.17); position: Qt.vector3d(-0.13, 0.22, -0.02) }
    // Foot
    Box { color: Paint.red; size: Qt.vector3d(0.21, 0.1, 0.32); position: Qt.vector3d(0.14, 0.05, 0.03) }
    Box { color: Paint.red; size: Qt.vector3d(0.21, 0.1, 0.32); position: Qt.vector3d(-0.14, 0.05, 0.03) }
    // Dial
    Cylinder { color: Paint.yellow; size: Qt.vector3d(0.22, 0.03, 0.22); position: Qt.vector3d(0, 0.6, 0.16)
               eulerRotation.x: 90 }
}
