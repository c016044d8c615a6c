import QtQuick
import QtQuick3D

// Makes a node crouch, hop, spin and vanish.
SequentialAnimation {
    id: root

    required property Node subject
    property real hop: 0.8
    property int turns: 1
    property real swell: 1.1
    // Milliseconds in the air.
    property int airTime: 350

    Vector3dAnimation { target: root.subject; property: "scale"; to: Qt.vector3d(1.15, 0.8, 1.15); duration: 70 }
    ParallelAnimation {
        NumberAnimation {
            target: root.subject; property: "y"; to: root.hop
            duration: root.airTime; easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: root.subject; property: "eulerRotation.y"; from: 0; to: 360 * root.turns
            duration: root.airTime; easing.type: Easing.OutQuad
        }
        Vector3dAnimation {
            target: root.subject; property: "scale"; to: Qt.vector3d(root.swell, root.swell, root.swell)
            duration: root.airTime; easing.type: Easing.OutBack
        }
    }
    Vector3dAnimation {
        target: root.subject; property: "scale"; to: Qt.vector3d(0.01, 0.01, 0.01)
        duration: 200; easing.type: Easing.InBack
    }
    PropertyAction { target: root.subject; property: "visible"; value: false }
}
