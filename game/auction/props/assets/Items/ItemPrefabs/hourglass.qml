import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.64, 1.04, 0.64)

    // Base
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.64, 0.09, 0.64); position: Qt.vector3d(0, 0.045, 0) }
    // Top
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.64, 0.09, 0.64); position: Qt.vector3d(0, 1, 0) }
    // Glass
    Cone { color: Paint.sky; size: Qt.vector3d(0.42, 0.44, 0.42); position: Qt.vector3d(0, 0.68, 0)
           eulerRotation.x: 180 }
    Cylinder { color: Paint.sky; size: Qt.vector3d(0.42, 0.07, 0.42); position: Qt.vector3d(0, 0.92, 0) }
    // Sand
    Cone { color: Paint.yellow; size: Qt.vector3d(0.46, 0.46, 0.46); position: Qt.vector3d(0, 0.32, 0) }
    Cone { color: Paint.yellow; size: Qt.vector3d(0.24, 0.24, 0.24); position: Qt.vector3d(0, 0.56, 0)
           eulerRotation.x: 180 }
    // Post
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.06, 0.88, 0.06); position: Qt.vector3d(0.26, 0.52, 0) }
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.06, 0.88, 0.06); position: Qt.vector3d(-0.26, 0.52, 0) }
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.06, 0.88, 0.06); position: Qt.vector3d(0, 0.52, -0.27) }
}
