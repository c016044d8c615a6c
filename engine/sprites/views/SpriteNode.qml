import QtQuick
import QtQuick3D
import Lockerfray.Engine

// A flat, unlit picture in the world, centred on its position.
Node {
    property alias resource: sprite.resource
    property alias sortingLayerName: sprite.sortingLayerName
    property alias sortingOrder: sprite.sortingOrder
    property alias depthBias: quad.depthBias
    readonly property SpriteRenderer renderer: sprite

    SpriteRenderer { id: sprite }

    Model {
        id: quad

        source: "#Rectangle"
        // Qt's rectangle is 100 units across.
        scale: Qt.vector3d(sprite.size.x / 100, sprite.size.y / 100, 1)
        materials: PrincipledMaterial {
            lighting: PrincipledMaterial.NoLighting
            alphaMode: PrincipledMaterial.Blend
            cullMode: Material.NoCulling
            baseColorMap: Texture { source: sprite.source }
        }
    }
}
