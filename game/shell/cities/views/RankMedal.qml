import QtQuick
import Lockerfray.Engine

// A rank's number at an end of the trophy bar.
Panel {
    readonly property Label label: number

    width: 44
    height: 46
    radius: 22
    lip: 3

    Heading { id: number; anchors.fill: parent; anchors.margins: 4; anchors.bottomMargin: 7; size: 25 }
}
