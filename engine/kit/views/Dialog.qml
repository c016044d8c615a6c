import QtQuick
import Lockerfray.Engine

// A centred panel that pops in and grows with its column of content. Put a Scrim behind it.
Panel {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    // What a child that spans the dialog takes as its width.
    readonly property real contentWidth: width - 56

    anchors.centerIn: parent
    width: 470
    height: column.height + 2 * column.y + lip
    radius: 28

    NumberAnimation on scale {
        from: 0.6
        to: 1
        duration: Theme.normal
        easing.type: Easing.OutBack
    }

    Blocker {}

    Grid {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        y: 26
        columns: 1
        spacing: 20
        horizontalItemAlignment: Grid.AlignHCenter
    }
}
