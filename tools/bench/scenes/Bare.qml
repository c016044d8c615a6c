import QtQuick
import QtQuick3D

// A hundred lit primitives, of the shapes and the material that the game's props are made of, and nothing else:
// what drawing costs before the game adds anything.
View3D {
    id: view

    // Turned a little before every frame, so that each frame is drawn in full.
    property real turn: 0

    width: 540
    height: 960
    environment: SceneEnvironment { clearColor: "#8fc8e8"; backgroundMode: SceneEnvironment.Color }

    PerspectiveCamera { z: 18; fieldOfView: 50 }
    DirectionalLight { eulerRotation: Qt.vector3d(-45, -30, 0); brightness: 0.9; ambientColor: "#6a6260" }

    Node {
        eulerRotation.y: view.turn

        Repeater3D {
            model: 100

            Model {
                required property int index

                source: ["#Cube", "#Sphere", "#Cylinder", "#Cone"][index % 4]
                position: Qt.vector3d((index % 5 - 2) * 1.6, (Math.floor(index / 5) - 9.5) * 0.75, (index % 3) * -1)
                scale: Qt.vector3d(0.007, 0.007, 0.007)
                eulerRotation: Qt.vector3d(index * 7, index * 13, 0)
                materials: DefaultMaterial { diffuseColor: Qt.hsla((index % 12) / 12, 0.6, 0.55, 1) }
            }
        }
    }
}
