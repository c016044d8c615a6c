import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.77, 1.13, 0.78)

    // Base
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.52, 0.08, 0.52); position: Qt.vector3d(0, 0.04, -0.01) }
    // Stem
    Cone { color: Paint.gold; size: Qt.vector3d(0.26, 0.3, 0.26); position: Qt.vector3d(0, 0.2, -0.01) }
    // Axis
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.05, 0.91, 0.05); position: Qt.vector3d(-0.01, 0.69, -0.01)
               eulerRotation.z: 19 }
    // Ocean
    Ball { color: Paint.blue; size: Qt.vector3d(0.76, 0.76, 0.76); position: Qt.vector3d(0, 0.68, -0.01) }
    // Land
    Ball { color: Paint.green; size: Qt.vector3d(0.48, 0.36, 0.26); position: Qt.vector3d(-0.1, 0.83, 0.2)
           eulerRotation: Qt.vector3d(-28, -22, 0) }
    Ball { color: Paint.green; size: Qt.vector3d(0.32, 0.44, 0.22); position: Qt.vector3d(0.05, 0.57, 0.26)
           eulerRotation: Qt.vector3d(18, 10, 0) }
    Ball { color: Paint.green; size: Qt.vector3d(0.24, 0.44, 0.46); position: Qt.vector3d(0.25, 0.77, 0.03)
           eulerRotation.z: 20 }
    Ball { color: Paint.green; size: Qt.vector3d(0.22, 0.34, 0.34); position: Qt.vector3d(-0.27, 0.62, -0.05) }
    // Ice
    Ball { color: Paint.white; size: Qt.vector3d(0.3, 0.14, 0.3); position: Qt.vector3d(-0.1, 0.99, -0.01)
           eulerRotation.z: 19 }
}
