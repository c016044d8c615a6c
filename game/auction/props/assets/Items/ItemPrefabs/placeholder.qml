import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.66, 0.64, 0.58)

    // Parcel
    Box { color: Paint.sand; size: Qt.vector3d(0.64, 0.5, 0.56); position: Qt.vector3d(0, 0.25, 0) }
    // String
    Box { color: Paint.red; size: Qt.vector3d(0.08, 0.52, 0.58); position: Qt.vector3d(0, 0.255, 0) }
    Box { color: Paint.red; size: Qt.vector3d(0.66, 0.52, 0.08); position: Qt.vector3d(0, 0.255, 0) }
    // Bow
    Ball { color: Paint.red; size: Qt.vector3d(0.22, 0.13, 0.12); position: Qt.vector3d(0.11, 0.56, 0)
           eulerRotation.z: 25 }
    Ball { color: Paint.red; size: Qt.vector3d(0.22, 0.13, 0.12); position: Qt.vector3d(-0.11, 0.56, 0)
           eulerRotation.z: -25 }
}
