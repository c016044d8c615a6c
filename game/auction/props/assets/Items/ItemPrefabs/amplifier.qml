import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.84, 0.88, 0.52)

    // Cabinet
    Box { color: Paint.dark; size: Qt.vector3d(0.84, 0.8, 0.44); position: Qt.vector3d(0, 0.4, -0.04) }
    // Grille
    Box { color: Paint.sand; size: Qt.vector3d(0.72, 0.52, 0.03); position: Qt.vector3d(0, 0.31, 0.18) }
    // Speaker
    Cylinder { color: Paint.slate; size: Qt.vector3d(0.44, 0.03, 0.44); position: Qt.vector3d(0, 0.31, 0.2)
               eulerRotation.x: 90 }
    // Cap
    Ball { color: Paint.dark; size: Qt.vector3d(0.16, 0.16, 0.08); position: Qt.vector3d(0, 0.31, 0.22) }
    // Panel
    Box { color: Paint.gold; size: Qt.vector3d(0.72, 0.14, 0.03); position: Qt.vector3d(0, 0.68, 0.18) }
    // Knob
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.09, 0.07, 0.09); position: Qt.vector3d(0.09, 0.68, 0.21)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.09, 0.07, 0.09); position: Qt.vector3d(-0.09, 0.68, 0.21)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.red; size: Qt.vector3d(0.09, 0.07, 0.09); position: Qt.vector3d(0.26, 0.68, 0.21)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.red; size: Qt.vector3d(0.09, 0.07, 0.09); position: Qt.vector3d(-0.26, 0.68, 0.21)
               eulerRotation.x: 90 }
    // Handle
    Box { color: Paint.wood; size: Qt.vector3d(0.34, 0.07, 0.1); position: Qt.vector3d(0, 0.84, -0.04) }
}
