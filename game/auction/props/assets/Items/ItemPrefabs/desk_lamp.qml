import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.01, 1.12, 0.56)

    // Base
    Cylinder { color: Paint.red; size: Qt.vector3d(0.48, 0.08, 0.48); position: Qt.vector3d(-0.24, 0.04, -0.04) }
    // Arm
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.06, 0.54, 0.06); position: Qt.vector3d(-0.34, 0.31, -0.04)
               eulerRotation.z: 22 }
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.06, 0.59, 0.06); position: Qt.vector3d(-0.23, 0.77, -0.04)
               eulerRotation.z: -45 }
    // Elbow
    Ball { color: Paint.dark; size: Qt.vector3d(0.13, 0.13, 0.13); position: Qt.vector3d(-0.44, 0.56, -0.04) }
    // Shade
    Cone { color: Paint.red; size: Qt.vector3d(0.56, 0.48, 0.56); position: Qt.vector3d(0.14, 0.84, -0.04)
           eulerRotation: Qt.vector3d(-15, 0, 32) }
    // Socket
    Ball { color: Paint.red; size: Qt.vector3d(0.22, 0.24, 0.22); position: Qt.vector3d(0.04, 1, -0.08) }
    // Bulb
    Ball { color: Paint.glow; size: Qt.vector3d(0.28, 0.28, 0.28); position: Qt.vector3d(0.26, 0.64, 0.01) }
}
