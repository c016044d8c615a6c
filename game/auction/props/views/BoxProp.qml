import QtQuick
import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

// A closed box in a storage unit. Opened, it throws up its item and makes way, so that the item lands in its place.
Node {
    id: root

    required property vector3d size
    property bool castsShadow: false
    // From 0 (shut) to 1 (wide open), for the lid or door to follow.
    property real openness: 0
    default property alias parts: body.data

    BoxCollider { size: root.size; center: Qt.vector3d(0, root.size.y / 2, 0) }

    Animator {
        AnimatorState { name: "Idle" }
        AnimatorState {
            name: "Open"; trigger: "Open"

            NumberAnimation { target: root; property: "openness"; to: 1; duration: 350; easing.type: Easing.OutBack }
            SequentialAnimation {
                PauseAnimation { duration: 120 }
                ParallelAnimation {
                    NumberAnimation {
                        target: holder; property: "y"; to: root.size.y + 0.2
                        duration: 380; easing.type: Easing.OutBack
                    }
                    Vector3dAnimation { target: holder; property: "scale"; to: Qt.vector3d(1, 1, 1); duration: 300 }
                }
                PauseAnimation { duration: 150 }
                Vector3dAnimation {
                    target: body; property: "scale"; to: Qt.vector3d(0.01, 0.01, 0.01)
                    duration: 220; easing.type: Easing.InBack
                }
                PropertyAction { target: body; property: "visible"; value: false }
                NumberAnimation { target: holder; property: "y"; to: 0; duration: 400; easing.type: Easing.OutBounce }
            }
        }
    }

    Node { id: body }
    Node {
        id: holder

        objectName: "ItemType"
        y: root.size.y / 3
        scale: Qt.vector3d(0.2, 0.2, 0.2)
    }

    FloorShadow { under: root.size.times(Math.min(1, body.scale.x)); visible: root.castsShadow && body.visible }
}
