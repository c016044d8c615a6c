import QtQuick
import QtQuick3D

// A lit primitive in one colour, centred on its position.
Model {
    id: root

    property vector3d size: Qt.vector3d(1, 1, 1)
    property color color: "white"

    // Qt's primitives are 100 units across.
    scale: size.times(0.01)
    materials: DefaultMaterial {
        diffuseColor: root.color
    }
}
