import QtQuick
import Lockerfray.Engine
import Lockerfray.Auction

// Stacks of notes that rain down onto three piles near the bottom of the screen.
Item {
    id: root

    property alias value: controller.moneyValue
    readonly property MoneyStacksCanvasController controller: controller

    anchors.fill: parent

    MoneyStacksCanvasController {
        id: controller

        stackTemplates: [
            Component {
                Picture { width: 120; height: 96; resource: "Art/money_small" }
            }
        ]
        positionReference: [spawn, pileBase, exit]
        pileProportions: [1, 1.6, 1]
        // The more there is, the more tightly it is stacked and the faster it falls.
        verticalStackOffest: Qt.vector3d(0, -Math.min(18, 1800 / Math.sqrt(moneyValue + 1)), 0)
        newStackOffest: Qt.vector3d(118, 0, 0)
        stackMovementInterval: Math.min(0.06, 3.5 / Math.sqrt(moneyValue + 1))
        backgroundTint: tint
        glow: rays
        valueText: amount
    }

    Rectangle {
        id: tint

        anchors.bottom: parent.bottom
        width: root.width
        height: 380
        opacity: 0
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.yellow }
        }
    }

    Picture {
        id: rays

        anchors.centerIn: pileBase
        width: 520
        resource: "Art/rays"
        opacity: 0
    }

    Item { id: spawn; x: root.width + 80; y: root.height / 2 }
    Item { id: pileBase; x: root.width / 2; y: root.height - 110 }
    Item { id: exit; x: 60; y: 60 }

    MoneyLabel {
        id: amount

        objectName: "moneyPileValue"
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: pileBase.y + 30
        size: 52
        opacity: 0
    }
}
