import QtQuick
import QtQuick3D

// Shows one model in three-quarter view on a transparent background.
View3D {
    property alias model: loader.source
    readonly property bool ready: loader.status === Loader3D.Ready

    width: 1000
    height: 1000
    environment: SceneEnvironment { backgroundMode: SceneEnvironment.Transparent }

    Node {
        y: 0.7
        eulerRotation: Qt.vector3d(-20, 27, 0)

        PerspectiveCamera { z: 6; fieldOfView: 22; clipNear: 3; clipFar: 9 }
    }
    DirectionalLight { eulerRotation: Qt.vector3d(-42, -10, 0); brightness: 0.85; ambientColor: "#a59d9e" }
    Loader3D { id: loader }
}
