import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.76, 1.57, 0.73)

    // Base
    Box { color: Paint.purple; size: Qt.vector3d(0.68, 0.74, 0.58); position: Qt.vector3d(0, 0.37, -0.06) }
    // Tower
    Box { color: Paint.dark; size: Qt.vector3d(0.64, 0.66, 0.36); position: Qt.vector3d(0, 1.06, -0.16) }
    // Side
    Box { color: Paint.purple; size: Qt.vector3d(0.06, 1.48, 0.48); position: Qt.vector3d(0.35, 0.74, -0.12) }
    Box { color: Paint.purple; size: Qt.vector3d(0.06, 1.48, 0.48); position: Qt.vector3d(-0.35, 0.74, -0.12) }
    // Marquee
    Box { color: Paint.yellow; size: Qt.vector3d(0.66, 0.22, 0.54); position: Qt.vector3d(0, 1.46, -0.08) }
    // Stripe
    Box { color: Paint.red; size: Qt.vector3d(0.46, 0.08, 0.02); position: Qt.vector3d(0, 1.46, 0.19) }
    // Screen
    Box { color: Paint.teal; size: Qt.vector3d(0.52, 0.42, 0.03); position: Qt.vector3d(0, 1.1, 0.03) }
    // Sprite
    Ball { color: Paint.yellow; size: Qt.vector3d(0.15, 0.15, 0.04); position: Qt.vector3d(-0.08, 1.1, 0.05) }
    // Panel
    Box { color: Paint.pink; size: Qt.vector3d(0.74, 0.1, 0.36); position: Qt.vector3d(0, 0.77, 0.18)
          eulerRotation.x: 12 }
    // Stick
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.04, 0.14, 0.04); position: Qt.vector3d(-0.18, 0.87, 0.22) }
    // Knob
    Ball { color: Paint.red; size: Qt.vector3d(0.12, 0.12, 0.12); position: Qt.vector3d(-0.18, 0.96, 0.22) }
    // Button
    Ball { color: Paint.yellow; size: Qt.vector3d(0.11, 0.08, 0.11); position: Qt.vector3d(0.14, 0.82, 0.22) }
    // Slot
    Box { color: Paint.dark; size: Qt.vector3d(0.24, 0.28, 0.02); position: Qt.vector3d(0, 0.36, 0.23) }
}
