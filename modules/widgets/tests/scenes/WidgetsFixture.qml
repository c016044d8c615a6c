import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules

Scene {
    id: root

    CellGrid {
        objectName: "menu"
        y: 400
        cellSize: Qt.size(10, 40)

        CorrectGridCellByResolution { viewport: root; xViewPortPercentage: 0.5 }
        VNGenericScrollableMenu {}
        Item { objectName: "cell" }
        Item {}
    }

    Item {
        EnableCanvasGroup {}

        ToggleBase {
            objectName: "favourite"
            width: 80
            height: 80

            VNToggleButton {
                defaulValue: true
                transition: VNToggleButton.SpriteSwap
                targetGraphic: star
                pressedSprite: "Icons/star"
            }

            Picture { id: star; objectName: "star"; resource: "Icons/star_empty" }
        }
    }

    Item {
        DefaultAnimActions {}
    }

    PerformanceDebugUI { fpsText: fps; memoryText: memory }
    Label { id: fps; objectName: "FpsText"; y: 100 }
    Label { id: memory; objectName: "MemoryText"; y: 140 }
}
