import QtQuick
import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Modules

Scene {
    SpriteManager {}

    World {
        OrthographicCamera {
            z: 10
            clipNear: 0.1

            Camera { id: view }
            CameraResizer {}
        }

        SpriteNode {
            objectName: "backdrop"
            sortingOrder: -100

            ChangeSpriteByResolution {
                sceneCamera: view
                images: [
                    ImageByResolution { resolution: 960; aspectRatio: 0.5; image: "TestSprites/HD/tile" },
                    ImageByResolution { resolution: 900; aspectRatio: 0.75; image: "TestSprites/LD/tile" },
                    ImageByResolution { resolution: 1020; aspectRatio: 0.75; image: "TestSprites/SD/tile" }
                ]
            }
        }

        SpriteNode {
            objectName: "walker"
            y: 1.25
            resource: "TestSprites/SD/tile"

            SortSpriteByYDistance {}
            AdjustScaleByResolution {}
            BoxCollider {}
            InteractableSprite {}

            SpriteNode {
                objectName: "shadow"
                z: 1
                resource: "TestSprites/HD/tile"

                ForceSpriteBehindFather { forceBehindFather: true }
            }
        }

        Model {
            objectName: "sign"
            source: "#Rectangle"
            scale: Qt.vector3d(0.01, 0.01, 1)

            MeshRenderer { size: Qt.vector3d(4, 2, 0) }
            ForceSortingLayer { sortingLayerName: "Foreground"; sortingOrder: -500 }
            CentralizeTextureMesh {}
        }
    }
}
