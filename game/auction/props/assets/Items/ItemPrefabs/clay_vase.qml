import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.75, 1.01, 0.71)

    // Foot
    Cylinder { color: Paint.clay; size: Qt.vector3d(0.36, 0.08, 0.36); position: Qt.vector3d(0, 0.04, 0) }
    // Belly
    Ball { color: Paint.clay; size: Qt.vector3d(0.7, 0.7, 0.7); position: Qt.vector3d(0, 0.4, 0) }
    // Band
    Cylinder { color: Paint.teal; size: Qt.vector3d(0.71, 0.09, 0.71); position: Qt.vector3d(0, 0.4, 0) }
    // Neck
    Cylinder { color: Paint.clay; size: Qt.vector3d(0.28, 0.28, 0.28); position: Qt.vector3d(0, 0.82, 0) }
    // Lip
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.43, 0.07, 0.43); position: Qt.vector3d(0, 0.97, 0) }
    // Mouth
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.28, 0.02, 0.28); position: Qt.vector3d(0, 1, 0) }
    // Handle
    Cylinder { color: Paint.clay; size: Qt.vector3d(0.07, 0.23, 0.07); position: Qt.vector3d(0.245, 0.86, 0)
               eulerRotation.z: -100 }
    Cylinder { color: Paint.clay; size: Qt.vector3d(0.07, 0.23, 0.07); position: Qt.vector3d(-0.245, 0.86, 0)
               eulerRotation.z: 100 }
    Cylinder { color: Paint.clay; size: Qt.vector3d(0.07, 0.31, 0.07); position: Qt.vector3d(0.315, 0.715, 0)
               eulerRotation.z: 171 }
    Cylinder { color: Paint.clay; size: Qt.vector3d(0.07, 0.31, 0.07); position: Qt.vector3d(-0.315, 0.715, 0)
               eulerRotation.z: -171 }
}
