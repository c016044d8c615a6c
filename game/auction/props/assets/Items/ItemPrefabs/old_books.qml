import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.84, 0.56, 0.68)

    // Cover
    Box { color: Paint.red; size: Qt.vector3d(0.82, 0.2, 0.58); position: Qt.vector3d(-0.01, 0.1, 0) }
    // Pages
    Box { color: Paint.cream; size: Qt.vector3d(0.79, 0.13, 0.55); position: Qt.vector3d(0.02, 0.1, 0.03) }

    Node {
        position: Qt.vector3d(-0.01, 0.29, 0)
        eulerRotation: Qt.vector3d(0, 14, 0)

        // Cover
        Box { color: Paint.teal; size: Qt.vector3d(0.72, 0.18, 0.52) }
        // Pages
        Box { color: Paint.cream; size: Qt.vector3d(0.69, 0.11, 0.49); position: Qt.vector3d(0.03, 0, 0.03) }
    }

    Node {
        position: Qt.vector3d(-0.01, 0.47, 0)
        eulerRotation: Qt.vector3d(0, -12, 0)

        // Cover
        Box { color: Paint.purple; size: Qt.vector3d(0.64, 0.18, 0.46) }
        // Pages
        Box { color: Paint.cream; size: Qt.vector3d(0.61, 0.11, 0.43); position: Qt.vector3d(0.03, 0, 0.03) }
        // Label
        Box { color: Paint.gold; size: Qt.vector3d(0.3, 0.01, 0.22); position: Qt.vector3d(0, 0.09, 0) }
        // Ribbon
        Box { color: Paint.red; size: Qt.vector3d(0.07, 0.14, 0.01); position: Qt.vector3d(0.14, -0.04, 0.25) }
    }
}
