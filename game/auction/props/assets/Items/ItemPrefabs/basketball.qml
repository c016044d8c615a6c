import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.72, 0.72, 0.71)

    Node {
        position: Qt.vector3d(0, 0.36, 0)
        eulerRotation: Qt.vector3d(20, 25, 15)

        // Ball
        Ball { color: Paint.orange; size: Qt.vector3d(0.72, 0.72, 0.72) }
        // Seam
        Cylinder { color: Paint.dark; size: Qt.vector3d(0.73, 0.025, 0.73) }
        Cylinder { color: Paint.dark; size: Qt.vector3d(0.73, 0.025, 0.73); eulerRotation.z: 90 }
        Cylinder { color: Paint.dark; size: Qt.vector3d(0.56, 0.025, 0.56); position: Qt.vector3d(0.23, 0, 0)
                   eulerRotation.z: 90 }
        Cylinder { color: Paint.dark; size: Qt.vector3d(0.56, 0.025, 0.56); position: Qt.vector3d(-0.23, 0, 0)
                   eulerRotation.z: 90 }
    }
}
