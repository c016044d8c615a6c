import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.09, 1.18, 0.7)

    // Plinth
    Box { color: Paint.darkWood; size: Qt.vector3d(0.58, 0.24, 0.48); position: Qt.vector3d(0, 0.12, 0) }
    // Plaque
    Box { color: Paint.gold; size: Qt.vector3d(0.32, 0.12, 0.02); position: Qt.vector3d(0, 0.12, 0.24) }
    // Foot
    Cone { color: Paint.gold; size: Qt.vector3d(0.44, 0.28, 0.44); position: Qt.vector3d(0, 0.38, 0) }
    // Stem
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.12, 0.26, 0.12); position: Qt.vector3d(0, 0.5, 0) }
    // Bowl
    Ball { color: Paint.gold; size: Qt.vector3d(0.62, 0.56, 0.62); position: Qt.vector3d(0, 0.84, 0) }
    // Cup
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.62, 0.3, 0.62); position: Qt.vector3d(0, 0.99, 0) }
    // Lip
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.7, 0.05, 0.7); position: Qt.vector3d(0, 1.15, 0) }
    // Hollow
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.56, 0.02, 0.56); position: Qt.vector3d(0, 1.17, 0) }
    // Handle
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.08, 0.25, 0.08); position: Qt.vector3d(0.405, 1.07, 0)
               eulerRotation.z: -85 }
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.08, 0.25, 0.08); position: Qt.vector3d(-0.405, 1.07, 0)
               eulerRotation.z: 85 }
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.08, 0.47, 0.08); position: Qt.vector3d(0.385, 0.9, 0)
               eulerRotation.z: 148 }
    Cylinder { color: Paint.gold; size: Qt.vector3d(0.08, 0.47, 0.08); position: Qt.vector3d(-0.385, 0.9, 0)
               eulerRotation.z: -148 }
    // Jewel
    Ball { color: Paint.red; size: Qt.vector3d(0.18, 0.18, 0.09); position: Qt.vector3d(0, 0.94, 0.3) }
}
