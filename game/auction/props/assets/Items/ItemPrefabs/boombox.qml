import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.16, 0.8, 0.39)

    // Case
    Box { color: Paint.purple; size: Qt.vector3d(1.16, 0.56, 0.3); position: Qt.vector3d(0, 0.28, -0.04) }
    // Rim
    Cylinder { color: Paint.yellow; size: Qt.vector3d(0.4, 0.03, 0.4); position: Qt.vector3d(0.35, 0.25, 0.12)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.yellow; size: Qt.vector3d(0.4, 0.03, 0.4); position: Qt.vector3d(-0.35, 0.25, 0.12)
               eulerRotation.x: 90 }
    // Speaker
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.32, 0.03, 0.32); position: Qt.vector3d(0.35, 0.25, 0.14)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.32, 0.03, 0.32); position: Qt.vector3d(-0.35, 0.25, 0.14)
               eulerRotation.x: 90 }
    // Cap
    Ball { color: Paint.steel; size: Qt.vector3d(0.12, 0.12, 0.08); position: Qt.vector3d(0.35, 0.25, 0.16) }
    Ball { color: Paint.steel; size: Qt.vector3d(0.12, 0.12, 0.08); position: Qt.vector3d(-0.35, 0.25, 0.16) }
    // Deck
    Box { color: Paint.sky; size: Qt.vector3d(0.24, 0.2, 0.03); position: Qt.vector3d(0, 0.22, 0.12) }
    // Tuner
    Box { color: Paint.cream; size: Qt.vector3d(0.6, 0.06, 0.03); position: Qt.vector3d(0, 0.49, 0.12) }
    // Handle
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.07, 0.86, 0.07); position: Qt.vector3d(0, 0.76, -0.04)
               eulerRotation.z: 90 }
    // Post
    Box { color: Paint.steel; size: Qt.vector3d(0.06, 0.22, 0.07); position: Qt.vector3d(0.41, 0.66, -0.04) }
    Box { color: Paint.steel; size: Qt.vector3d(0.06, 0.22, 0.07); position: Qt.vector3d(-0.41, 0.66, -0.04) }
}
