import QtQuick
import QtQuick3D

// A hundred lit primitives and nothing else: what drawing costs before the game adds anything.
View3D {
    id: view

    // Turned a little before every frame, so that each frame is drawn in full.
    property real turn: 0

    width: 540
    height: 960
    environment: SceneEnvironment { clearColor: "#8fc8e8"; backgroundMode: SceneEnvironment.Color }

    PerspectiveCamera { position: Qt.vector3d(0, 6, 16); eulerRotation.x: -20; fieldOfView: 50 }
    DirectionalLight { eulerRotation: Qt.vector3d(-45, -30, 0); brightness: 0.9; ambientColor: "#6a6260" }

    Node {
        eulerRotation.y: view.turn

        Repeater3D {
            model: 100

            Model {
                required property int index

                source: index % 2 === 0 ? "#Cube" : "#Sphere"
                position: Qt.vector3d((index % 10 - 4.5) * 1.4, Math.floor(index / 10) * 1.2 - 3, (index % 3) * -1.5)
                scale: Qt.vector3d(0.01, 0.01, 0.01)
                eulerRotation: Qt.vector3d(index * 7, index * 13, 0)
                materials: PrincipledMaterial { baseColor: Qt.hsla((index % 12) / 12, 0.6, 0.55, 1); roughness: 0.6 }
            }
        }
    }
}
