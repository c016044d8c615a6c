import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

BoxProp {
    id: box

    size: Qt.vector3d(0.86, 1.02, 0.84)

    Box { color: Paint.slate; size: Qt.vector3d(0.86, 0.94, 0.74); y: 0.55 }
    // Feet
    Box { color: Paint.dark; size: Qt.vector3d(0.14, 0.08, 0.7); position: Qt.vector3d(-0.3, 0.04, 0) }
    Box { color: Paint.dark; size: Qt.vector3d(0.14, 0.08, 0.7); position: Qt.vector3d(0.3, 0.04, 0) }
    // Inside
    Box { color: Paint.dark; size: Qt.vector3d(0.66, 0.74, 0.02); position: Qt.vector3d(0, 0.55, 0.37) }
    // Door
    Node {
        position: Qt.vector3d(-0.35, 0.55, 0.41)
        eulerRotation.y: -115 * box.openness

        Box { color: Paint.steel; size: Qt.vector3d(0.7, 0.78, 0.06); x: 0.35 }
        // Hinge
        Cylinder { color: Paint.gold; size: Qt.vector3d(0.08, 0.56, 0.08) }
        // Dial
        Node {
            position: Qt.vector3d(0.36, 0, 0.05)
            eulerRotation.z: 45 + 270 * box.openness

            Cylinder { color: Paint.dark; size: Qt.vector3d(0.32, 0.04, 0.32); eulerRotation.x: 90 }
            Box { color: Paint.gold; size: Qt.vector3d(0.44, 0.06, 0.05); z: 0.04 }
            Box { color: Paint.gold; size: Qt.vector3d(0.06, 0.44, 0.05); z: 0.04 }
            Ball { color: Paint.red; size: Qt.vector3d(0.14, 0.14, 0.1); z: 0.06 }
        }
    }
}
