import QtQuick
import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

// An item in a storage unit. It stands on y = 0, faces +z, and leaves with more flourish the rarer it is.
Node {
    id: root

    required property vector3d size
    property bool castsShadow: false
    default property alias parts: body.data

    BoxCollider { size: root.size; center: Qt.vector3d(0, root.size.y / 2, 0) }
    ItemInfo { itemAnimator: animator }

    Animator {
        id: animator

        AnimatorState { name: "Idle" }
        AnimatorState {
            name: "Collect"; trigger: "Collect"
            Flourish { subject: body }
        }
        AnimatorState {
            name: "CollectRare"; trigger: "CollectRare"
            Flourish { subject: body; hop: 1.1; turns: 2; swell: 1.25; airTime: 600 }
        }
        AnimatorState {
            name: "CollectEpic"; trigger: "CollectEpic"
            Flourish { subject: body; hop: 1.3; turns: 3; swell: 1.5; airTime: 950 }
        }
    }

    Node {
        id: body

        // Beads in the rarity's colour whirl around a rare or epic item as it leaves.
        Repeater3D {
            model: animator.current === "CollectEpic" ? Array(10).fill(Paint.purple)
                 : animator.current === "CollectRare" ? Array(5).fill(Paint.blue) : []

            Box {
                required property int index
                required property color modelData
                // Steps of the golden angle spread any number of beads evenly.
                readonly property real angle: 2.4 * index

                color: modelData
                size: Qt.vector3d(0.12, 0.12, 0.12)
                position: Qt.vector3d(0.8 * Math.cos(angle), 0.5 + 0.3 * Math.sin(2 * angle), 0.8 * Math.sin(angle))
                eulerRotation: Qt.vector3d(45, 0, 45)
            }
        }
    }

    FloorShadow { under: root.size.times(Math.min(1, body.scale.x)); visible: root.castsShadow && body.visible }
}
