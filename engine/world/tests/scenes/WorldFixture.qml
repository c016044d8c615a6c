import QtQuick
import QtQuick3D
import Lockerfray.Engine

Scene {
    World {
        PerspectiveCamera {
            position: Qt.vector3d(0, 3, 8)
            eulerRotation.x: -20
            clipNear: 0.1

            Camera {}
        }

        DirectionalLight { eulerRotation.x: -30 }

        Node {
            objectName: "floor"
            x: 0.5

            Node {
                objectName: "near"
                position: Qt.vector3d(-1, 0, 2)

                BoxCollider {}
                Box { color: "red" }
            }

            Node {
                objectName: "far"
                position: Qt.vector3d(-0.5, 0, -2)
                eulerRotation.y: 90

                BoxCollider { size: Qt.vector3d(1, 2, 3) }
                Box { size: Qt.vector3d(1, 2, 3); color: "blue" }
            }
        }
    }
}
