import QtQuick
import Lockerfray.Engine

// A number field of a testers' tool, with its caption on the left.
Row {
    id: root

    property alias caption: title.text
    property alias name: input.objectName
    property alias placeholder: input.placeholder
    readonly property TextField field: input

    spacing: 12

    Label {
        id: title

        width: 190
        height: input.height
        size: 19
        align: Text.AlignLeft
        color: Theme.cream
    }

    TextField {
        id: input

        width: 150
        height: 54
        size: 22
    }
}
