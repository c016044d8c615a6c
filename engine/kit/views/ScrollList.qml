import QtQuick
import Lockerfray.Engine

// Scrolls a centred grid of `columns` columns downward, or one row sideways.
ScrollListBase {
    id: root

    default property alias entries: grid.data
    property int columns: 1
    property bool horizontal: false
    property alias spacing: grid.spacing
    property alias padding: grid.padding
    readonly property Flickable view: flickable
    readonly property bool isEmpty: grid.visibleChildren.length === 0

    content: grid
    onScrollRequested: share => {
        grid.forceLayout();
        flickable.contentX = share * Math.max(0, flickable.contentWidth - root.width);
        flickable.contentY = share * Math.max(0, flickable.contentHeight - root.height);
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        clip: true
        contentWidth: root.horizontal ? grid.width : width
        contentHeight: root.horizontal ? height : grid.height
        flickableDirection: root.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick

        Grid {
            id: grid

            // Centred as if the first row were full, so that entries keep their places as the list grows.
            readonly property real fullWidth: root.columns > 1 && visibleChildren.length > 0
                ? root.columns * (visibleChildren[0].width + spacing) - spacing + 2 * padding : width

            x: root.horizontal ? 0 : Math.round((root.width - fullWidth) / 2)
            columns: root.horizontal ? -1 : root.columns
            rows: root.horizontal ? 1 : -1
            spacing: Theme.gap
            padding: 6
            horizontalItemAlignment: Grid.AlignHCenter
        }
    }

    Rectangle {
        x: root.width - width - 2
        y: flickable.visibleArea.yPosition * root.height
        width: 6
        height: flickable.visibleArea.heightRatio * root.height
        radius: 3
        color: Theme.ink
        opacity: flickable.visibleArea.heightRatio < 1 ? 0.3 : 0
    }
}
