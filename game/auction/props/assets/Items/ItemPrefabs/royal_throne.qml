import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.04, 1.79, 0.9)

    // Step
    Box { color: Paint.purple; size: Qt.vector3d(1.04, 0.12, 0.9); position: Qt.vector3d(0, 0.06, 0) }
    // Seat
    Box { color: Paint.gold; size: Qt.vector3d(0.8, 0.36, 0.66); position: Qt.vector3d(0, 0.3, 0) }
    // Cushion
    Ball { color: Paint.red; size: Qt.vector3d(0.7, 0.24, 0.66); position: Qt.vector3d(0, 0.5, 0.04) }
    // Back
    Box { color: Paint.gold; size: Qt.vector3d(0.74, 0.84, 0.12); position: Qt.vector3d(0, 0.9, -0.28) }
    // Arch
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.74, 0.11, 0.74); position: Qt.vector3d(0, 1.28, -0.28)
               eulerRotation.x: 90 }
    // Padding
    Ball { color: Paint.red; size: Qt.vector3d(0.58, 0.98, 0.16); position: Qt.vector3d(0, 1, -0.21) }
    // Armrest
    Box { color: Paint.gold; size: Qt.vector3d(0.13, 0.28, 0.62); position: Qt.vector3d(0.41, 0.6, 0.02) }
    Box { color: Paint.gold; size: Qt.vector3d(0.13, 0.28, 0.62); position: Qt.vector3d(-0.41, 0.6, 0.02) }
    // Knob
    Ball { color: Paint.gold; size: Qt.vector3d(0.2, 0.2, 0.2); position: Qt.vector3d(0.41, 0.78, 0.3) }
    Ball { color: Paint.gold; size: Qt.vector3d(0.2, 0.2, 0.2); position: Qt.vector3d(-0.41, 0.78, 0.3) }
    // Spire
    Cone { color: Paint.gold; size: Qt.vector3d(0.16, 0.44, 0.16); position: Qt.vector3d(0.38, 1.48, -0.28) }
    Cone { color: Paint.gold; size: Qt.vector3d(0.16, 0.44, 0.16); position: Qt.vector3d(-0.38, 1.48, -0.28) }
    // Jewel
    Ball { color: Paint.teal; size: Qt.vector3d(0.18, 0.22, 0.14); position: Qt.vector3d(0, 1.68, -0.26) }
}
