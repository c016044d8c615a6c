import QtQuick

// Makes its target swell for a moment, to draw the eye to a change.
SequentialAnimation {
    id: root

    required property Item item
    property real peak: 1.25

    NumberAnimation { target: root.item; property: "scale"; to: root.peak; duration: 70 }
    NumberAnimation { target: root.item; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
}
