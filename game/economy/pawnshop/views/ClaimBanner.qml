import QtQuick
import Lockerfray.Core
import Lockerfray.Economy
import Lockerfray.Engine
import Lockerfray.Modules

// What a claim has brought. It takes no presses, so the player can go on meanwhile.
Item {
    id: root

    readonly property ClaimAnimView view: behaviour

    visible: false

    ClaimAnimView {
        id: behaviour

        scValueText: money
        pawnTokensValueText: tokens
        animator: animator
    }

    Animator {
        id: animator

        AnimatorState { name: "Hidden" }
        AnimatorState {
            name: "Money"
            trigger: "MoneyOnly"

            Cue { at: 0.2; argument: "sfx_cash" }
            PropertyAction { target: tokenRow; property: "visible"; value: false }
            NumberAnimation { target: banner; property: "scale"; from: 0.3; to: 1; duration: 240; easing.type: Easing.OutBack }
        }
        AnimatorState {
            name: "MoneyAndToken"
            trigger: "MoneyAndToken"

            Cue { at: 0.5; argument: "sfx_cash" }
            Cue { at: 1; argument: "sfx_coin" }
            PropertyAction { target: tokenRow; property: "visible"; value: true }
            NumberAnimation { target: banner; property: "scale"; from: 0.3; to: 1; duration: 300; easing.type: Easing.OutBack }
        }
        AnimatorState {
            name: "Exit"
            trigger: "Exit"

            NumberAnimation { target: banner; property: "scale"; to: 0; duration: 300; easing.type: Easing.InBack }
        }
    }

    Rays { anchors.centerIn: parent; scale: banner.scale }
    Burst { running: animator.current.startsWith("Money"); resource: "Art/bill"; size: 56; reach: 280; duration: 1400 }

    Panel {
        id: banner

        anchors.centerIn: parent
        width: 380
        height: lines.height + 66
        radius: 28
        scale: 0

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -32
            tint: Theme.green

            TextLocalize { key: "PawnShopSold" }
        }

        Grid {
            id: lines

            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            columns: 1
            horizontalItemAlignment: Grid.AlignHCenter

            Row {
                spacing: 12

                Picture { width: 72; resource: "Icons/cash" }
                Label {
                    id: money

                    objectName: "scValueText"
                    height: 72
                    display: true
                    size: 54
                    color: Theme.shade(Theme.green)
                }
            }

            Row {
                id: tokenRow

                spacing: 12

                Picture { width: 52; resource: "Icons/token" }
                Label { id: tokens; objectName: "pawnTokensValueText"; height: 52; display: true; size: 40 }
            }
        }
    }
}
