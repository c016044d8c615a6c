import QtQuick
import QtQuick3D
import Lockerfray.Engine

Scene {
    World {
        PerspectiveCamera {
            position: Qt.vector3d(0, 4, 8)
            eulerRotation.x: -22
            fieldOfView: 50
            clipNear: 0.1

            Camera {}
        }

        DirectionalLight { eulerRotation: Qt.vector3d(-42, -10, 0); ambientColor: "gray" }
        Node { objectName: "floor" }
    }
}
