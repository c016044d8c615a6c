import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.88, 1.42, 0.6)

    // Cabinet
    Box { color: Paint.darkWood; size: Qt.vector3d(0.88, 0.88, 0.5); position: Qt.vector3d(0, 0.44, -0.05) }
    // Dome
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.88, 0.49, 0.88); position: Qt.vector3d(0, 0.88, -0.05)
               eulerRotation.x: 90 }
    // Arch
    Cylinder { color: Paint.orange; size: Qt.vector3d(0.82, 0.04, 0.82); position: Qt.vector3d(0, 0.88, 0.2)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.yellow; size: Qt.vector3d(0.66, 0.04, 0.66); position: Qt.vector3d(0, 0.88, 0.22)
               eulerRotation.x: 90 }
    // Window
    Cylinder { color: Paint.sky; size: Qt.vector3d(0.5, 0.04, 0.5); position: Qt.vector3d(0, 0.88, 0.24)
               eulerRotation.x: 90 }
    // Record
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.28, 0.02, 0.28); position: Qt.vector3d(0, 0.95, 0.26)
               eulerRotation.x: 90 }
    // Label
    Cylinder { color: Paint.red; size: Qt.vector3d(0.1, 0.02, 0.1); position: Qt.vector3d(0, 0.95, 0.27)
               eulerRotation.x: 90 }
    // Front
    Box { color: Paint.darkWood; size: Qt.vector3d(0.62, 0.76, 0.08); position: Qt.vector3d(0, 0.42, 0.23) }
    // Tube
    Cylinder { color: Paint.pink; size: Qt.vector3d(0.16, 0.84, 0.16); position: Qt.vector3d(0.36, 0.44, 0.22) }
    Cylinder { color: Paint.pink; size: Qt.vector3d(0.16, 0.84, 0.16); position: Qt.vector3d(-0.36, 0.44, 0.22) }
    // Buttons
    Box { color: Paint.cream; size: Qt.vector3d(0.5, 0.1, 0.04); position: Qt.vector3d(0, 0.7, 0.28) }
    // Grille
    Cylinder { color: Paint.teal; size: Qt.vector3d(0.44, 0.03, 0.44); position: Qt.vector3d(0, 0.34, 0.28)
               eulerRotation.x: 90 }
    // Crest
    Ball { color: Paint.gold; size: Qt.vector3d(0.2, 0.2, 0.16); position: Qt.vector3d(0, 1.32, 0.17) }
}
