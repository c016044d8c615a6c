import QtQuick

// Keeps presses and the wheel from whatever lies behind its parent.
MouseArea {
    anchors.fill: parent
    cursorShape: Qt.ArrowCursor
    onWheel: wheel => wheel.accepted = true
}
