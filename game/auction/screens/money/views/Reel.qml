import QtQuick
import Lockerfray.Engine

// One reel of the profit counter. The counter finds the digit and the minus sign as its first two children.
Item {
    id: root

    // Counts up while the reel spins.
    property real roll: 0
    readonly property var values: animator.values
    readonly property bool spins: animator.current === "Spinning"

    implicitWidth: 70
    implicitHeight: 96

    Heading {
        id: digit

        objectName: "digit"
        y: 10 + (root.spins ? 44 * (root.roll % 1 - 0.5) : 0)
        width: root.width
        size: 62
        color: "black"
        outlined: !Qt.colorEqual(color, "black")
        text: root.spins ? Math.floor(root.roll) % 10 : root.values.Value
    }

    Heading {
        objectName: "minus"
        x: digit.visible ? -root.width * 0.75 : 0
        y: 10
        width: root.width
        size: 62
        color: "red"
        text: "-"
        visible: false
    }

    Rectangle {
        z: -1
        anchors.fill: parent
        radius: 12
        border.color: Theme.ink
        border.width: Theme.outline
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.grey }
            GradientStop { position: 0.3; color: Theme.white }
            GradientStop { position: 0.7; color: Theme.white }
            GradientStop { position: 1; color: Theme.grey }
        }
    }

    Animator {
        id: animator

        values: ({ Value: 0 })

        AnimatorState { name: "Idle" }
        AnimatorState {
            name: "Spinning"
            trigger: "Spin"

            NumberAnimation { target: root; property: "roll"; from: 0; to: 10; duration: 700; loops: Animation.Infinite }
        }
        AnimatorState {
            name: "Stopped"
            trigger: "Stop"

            NumberAnimation { target: digit; property: "scale"; from: 1.5; to: 1; duration: 200; easing.type: Easing.OutBack }
        }
    }
}
