import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.82, 1.13, 0.51)

    // Base
    Cylinder { color: Paint.teal; size: Qt.vector3d(0.52, 0.1, 0.44); position: Qt.vector3d(0, 0.05, 0.04) }
    // Neck
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.1, 0.52, 0.1); position: Qt.vector3d(0, 0.32, -0.06) }
    // Motor
    Ball { color: Paint.teal; size: Qt.vector3d(0.28, 0.28, 0.34); position: Qt.vector3d(0, 0.72, -0.08) }
    // Guard
    Cylinder { color: Paint.teal; size: Qt.vector3d(0.82, 0.03, 0.82); position: Qt.vector3d(0, 0.72, 0.04)
               eulerRotation.x: 90 }
    // Mesh
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.73, 0.04, 0.73); position: Qt.vector3d(0, 0.72, 0.05)
               eulerRotation.x: 90 }
    // Blade
    Ball { color: Paint.orange; size: Qt.vector3d(0.22, 0.68, 0.05); position: Qt.vector3d(0, 0.72, 0.09)
           eulerRotation.z: 35 }
    Ball { color: Paint.orange; size: Qt.vector3d(0.22, 0.68, 0.05); position: Qt.vector3d(0, 0.72, 0.09)
           eulerRotation.z: -55 }
    // Hub
    Ball { color: Paint.teal; size: Qt.vector3d(0.16, 0.16, 0.14); position: Qt.vector3d(0, 0.72, 0.12) }
    // Switch
    Box { color: Paint.red; size: Qt.vector3d(0.09, 0.05, 0.09); position: Qt.vector3d(0, 0.12, 0.17) }
}
