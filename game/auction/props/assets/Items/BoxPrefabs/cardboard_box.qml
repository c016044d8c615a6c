import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

BoxProp {
    id: box

    size: Qt.vector3d(0.9, 0.7, 0.8)

    Box { color: Paint.cardboard; size: Qt.vector3d(0.9, 0.66, 0.8); y: 0.33 }
    // Inside
    Box { color: Paint.darkWood; size: Qt.vector3d(0.82, 0.01, 0.72); y: 0.66 }
    // Label and arrow
    Box { color: Paint.cream; size: Qt.vector3d(0.28, 0.18, 0.02); position: Qt.vector3d(0.24, 0.2, 0.4) }
    Cone { color: Paint.red; size: Qt.vector3d(0.2, 0.14, 0.02); position: Qt.vector3d(-0.27, 0.32, 0.405) }
    Box { color: Paint.red; size: Qt.vector3d(0.07, 0.14, 0.02); position: Qt.vector3d(-0.27, 0.18, 0.4) }
    // Tape
    Box { color: Paint.sand; size: Qt.vector3d(0.16, 0.2, 0.02); position: Qt.vector3d(0, 0.57, 0.4) }
    // Flaps
    Node {
        position: Qt.vector3d(-0.45, 0.68, 0)
        eulerRotation.z: 130 * box.openness

        Box { color: Paint.cardboard; size: Qt.vector3d(0.45, 0.03, 0.8); x: 0.225 }
        Box { color: Paint.sand; size: Qt.vector3d(0.08, 0.04, 0.82); x: 0.412 }
    }
    Node {
        position: Qt.vector3d(0.45, 0.68, 0)
        eulerRotation.z: -130 * box.openness

        Box { color: Paint.cardboard; size: Qt.vector3d(0.45, 0.03, 0.8); x: -0.225 }
        Box { color: Paint.sand; size: Qt.vector3d(0.08, 0.04, 0.82); x: -0.412 }
    }
}
