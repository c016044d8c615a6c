import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.7, 0.88, 0.74)

    // Pin
    Ball { color: Paint.white; size: Qt.vector3d(0.3, 0.58, 0.3); position: Qt.vector3d(0.2, 0.29, -0.22) }
    Ball { color: Paint.white; size: Qt.vector3d(0.3, 0.58, 0.3); position: Qt.vector3d(-0.2, 0.29, -0.22) }
    // Neck
    Cylinder { color: Paint.red; size: Qt.vector3d(0.14, 0.12, 0.14); position: Qt.vector3d(0.2, 0.59, -0.22) }
    Cylinder { color: Paint.red; size: Qt.vector3d(0.14, 0.12, 0.14); position: Qt.vector3d(-0.2, 0.59, -0.22) }
    // Head
    Ball { color: Paint.white; size: Qt.vector3d(0.19, 0.28, 0.19); position: Qt.vector3d(0.2, 0.74, -0.22) }
    Ball { color: Paint.white; size: Qt.vector3d(0.19, 0.28, 0.19); position: Qt.vector3d(-0.2, 0.74, -0.22) }
    // Ball
    Ball { color: Paint.purple; size: Qt.vector3d(0.46, 0.46, 0.46); position: Qt.vector3d(-0.08, 0.23, 0.14) }
    // Hole
    Ball { color: Paint.dark; size: Qt.vector3d(0.08, 0.08, 0.08); position: Qt.vector3d(-0.07, 0.36, 0.3) }
    Ball { color: Paint.dark; size: Qt.vector3d(0.08, 0.08, 0.08); position: Qt.vector3d(0.03, 0.35, 0.27) }
    Ball { color: Paint.dark; size: Qt.vector3d(0.08, 0.08, 0.08); position: Qt.vector3d(0, 0.25, 0.33) }
}
