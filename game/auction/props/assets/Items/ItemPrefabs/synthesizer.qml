import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.16, 0.78, 0.49)

    // Leg
    Box { color: Paint.dark; size: Qt.vector3d(0.06, 0.8, 0.22); position: Qt.vector3d(0, 0.28, 0)
          eulerRotation.z: 50 }
    Box { color: Paint.dark; size: Qt.vector3d(0.06, 0.8, 0.22); position: Qt.vector3d(0, 0.28, 0)
          eulerRotation.z: -50 }

    Node {
        position: Qt.vector3d(0, 0.6, 0)
        eulerRotation: Qt.vector3d(18, 0, 0)

        // Case
        Box { color: Paint.red; size: Qt.vector3d(1.16, 0.12, 0.48) }
        // Keys
        Box { color: Paint.white; size: Qt.vector3d(1.04, 0.04, 0.24); position: Qt.vector3d(0, 0.07, 0.11) }
        // Sharp
        Box { color: Paint.dark; size: Qt.vector3d(0.07, 0.04, 0.15); position: Qt.vector3d(0.07, 0.1, 0.07) }
        Box { color: Paint.dark; size: Qt.vector3d(0.07, 0.04, 0.15); position: Qt.vector3d(-0.07, 0.1, 0.07) }
        Box { color: Paint.dark; size: Qt.vector3d(0.07, 0.04, 0.15); position: Qt.vector3d(0.27, 0.1, 0.07) }
        Box { color: Paint.dark; size: Qt.vector3d(0.07, 0.04, 0.15); position: Qt.vector3d(-0.27, 0.1, 0.07) }
        Box { color: Paint.dark; size: Qt.vector3d(0.07, 0.04, 0.15); position: Qt.vector3d(0.41, 0.1, 0.07) }
        Box { color: Paint.dark; size: Qt.vector3d(0.07, 0.04, 0.15); position: Qt.vector3d(-0.41, 0.1, 0.07) }
        // Display
        Box { color: Paint.sky; size: Qt.vector3d(0.3, 0.03, 0.12); position: Qt.vector3d(0, 0.07, -0.13) }
        // Knob
        Cylinder { color: Paint.yellow; size: Qt.vector3d(0.1, 0.08, 0.1); position: Qt.vector3d(0.36, 0.09, -0.13) }
        Cylinder { color: Paint.yellow; size: Qt.vector3d(0.1, 0.08, 0.1); position: Qt.vector3d(-0.36, 0.09, -0.13) }
    }
}
