import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.3, 0.87, 0.5)

    // Stand
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.4, 0.06, 0.3); position: Qt.vector3d(-0.02, 0.03, 0) }
    // Post
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.06, 0.22, 0.06); position: Qt.vector3d(-0.02, 0.14, 0) }

    Node {
        position: Qt.vector3d(-0.02, 0.48, 0)
        eulerRotation: Qt.vector3d(0, 0, 14)

        // Pipe
        Cylinder { color: Paint.gold; size: Qt.vector3d(0.1, 0.96, 0.1); position: Qt.vector3d(-0.06, 0, 0)
                   eulerRotation.z: 90 }
        // Bell
        Cone { color: Paint.gold; size: Qt.vector3d(0.5, 0.46, 0.5); position: Qt.vector3d(0.4, 0, 0)
               eulerRotation.z: 90 }
        // Mouth
        Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.36, 0.02, 0.36); position: Qt.vector3d(0.63, 0, 0)
                   eulerRotation.z: 90 }
        // Mouthpiece
        Cone { color: Paint.steel; size: Qt.vector3d(0.16, 0.16, 0.16); position: Qt.vector3d(-0.55, 0, 0)
               eulerRotation.z: -90 }
        // Loop
        Cylinder { color: Paint.gold; size: Qt.vector3d(0.08, 0.56, 0.08); position: Qt.vector3d(-0.04, -0.22, 0)
                   eulerRotation.z: 90 }
        // Bend
        Ball { color: Paint.gold; size: Qt.vector3d(0.11, 0.3, 0.1); position: Qt.vector3d(-0.32, -0.11, 0) }
        Ball { color: Paint.gold; size: Qt.vector3d(0.11, 0.3, 0.1); position: Qt.vector3d(0.24, -0.11, 0) }
        // Valve
        Cylinder { color: Paint.steel; size: Qt.vector3d(0.07, 0.42, 0.07); position: Qt.vector3d(-0.16, -0.02, 0.03) }
        Cylinder { color: Paint.steel; size: Qt.vector3d(0.07, 0.42, 0.07); position: Qt.vector3d(-0.05, -0.02, 0.03) }
        Cylinder { color: Paint.steel; size: Qt.vector3d(0.07, 0.42, 0.07); position: Qt.vector3d(0.06, -0.02, 0.03) }
    }
}
