import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.08, 0.56, 0.56)

    // Bar
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.1, 1.08, 0.1); position: Qt.vector3d(0, 0.28, 0)
               eulerRotation.z: 90 }
    // Grip
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.13, 0.28, 0.13); position: Qt.vector3d(0, 0.28, 0)
               eulerRotation.z: 90 }
    // Plate
    Cylinder { color: Paint.blue; size: Qt.vector3d(0.56, 0.12, 0.56); position: Qt.vector3d(0.26, 0.28, 0)
               eulerRotation.z: 90 }
    Cylinder { color: Paint.blue; size: Qt.vector3d(0.56, 0.12, 0.56); position: Qt.vector3d(-0.26, 0.28, 0)
               eulerRotation.z: 90 }
    Cylinder { color: Paint.navy; size: Qt.vector3d(0.42, 0.11, 0.42); position: Qt.vector3d(0.38, 0.28, 0)
               eulerRotation.z: 90 }
    Cylinder { color: Paint.navy; size: Qt.vector3d(0.42, 0.11, 0.42); position: Qt.vector3d(-0.38, 0.28, 0)
               eulerRotation.z: 90 }
    // Collar
    Cylinder { color: Paint.yellow; size: Qt.vector3d(0.18, 0.06, 0.18); position: Qt.vector3d(0.47, 0.28, 0)
               eulerRotation.z: 90 }
    Cylinder { color: Paint.yellow; size: Qt.vector3d(0.18, 0.06, 0.18); position: Qt.vector3d(-0.47, 0.28, 0)
               eulerRotation.z: 90 }
}
