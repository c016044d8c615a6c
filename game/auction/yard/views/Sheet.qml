import QtQuick
import QtQuick3D

// A flat picture from the folder "Yard" that faces +z. Its light is painted in, or given by its tint.
Model {
    id: root

    property real width: 1
    property real height: 1
    property string picture
    property color tint: "white"
    // How often the picture repeats across and up.
    property real columns: 1
    property real rows: 1
    property alias image: texture

    source: "#Rectangle"
    scale: Qt.vector3d(width / 100, height / 100, 1)
    materials: DefaultMaterial {
        lighting: DefaultMaterial.NoLighting
        diffuseColor: root.tint
        diffuseMap: Texture {
            id: texture

            source: root.picture ? `qrc:/assets/Yard/${root.picture}.svg` : ""
            scaleU: root.columns
            scaleV: root.rows
            tilingModeHorizontal: root.columns === 1 ? Texture.ClampToEdge : Texture.Repeat
            tilingModeVertical: root.rows === 1 ? Texture.ClampToEdge : Texture.Repeat
        }
    }
}
