pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Core
import Lockerfray.Engine

// A row of equally wide pages that always comes to rest on one. It appears, and takes taps, once it is given a page.
Item {
    id: root

    default property alias pages: row.data
    // Where pages made later go.
    readonly property Item pageRow: row
    property real pageWidth
    property int page: -1
    readonly property int count: row.children.length
    readonly property real step: pageWidth + row.spacing
    readonly property real margin: (width - pageWidth) / 2
    // The page in the middle, with fractions while it moves.
    property real position: 0

    function turnTo(wanted: int) {
        page = Math.max(0, Math.min(count - 1, wanted));
        glide.restart();
    }

    // How far a page lies from the middle, in pages, at most one.
    function distanceOf(index: int): real {
        return Math.min(1, Math.abs(position - index));
    }

    opacity: page < 0 ? 0 : 1
    // Nothing on a page that is not shown yet takes a tap.
    enabled: page >= 0
    onPageChanged: {
        if (!appear.hasRun) {
            position = page;
            appear.hasRun = true;
            appear.start();
        }
    }

    NumberAnimation {
        id: appear

        property bool hasRun: false

        target: root
        property: "scale"
        from: 0.85
        to: 1
        duration: Theme.normal
        easing.type: Easing.OutBack
    }

    NumberAnimation {
        id: glide

        target: root
        property: "position"
        to: root.page
        duration: 320
        easing.type: Easing.OutCubic
    }

    // Follows the finger for the row, whose own place is bound to the position.
    Item {
        id: handle

        onXChanged: {
            if (swipe.drag.active)
                root.position = Math.max(-0.3, Math.min(root.count - 0.7, root.page - x / root.step));
        }
    }

    MouseArea {
        id: swipe

        anchors.fill: parent
        drag.target: handle
        drag.axis: Drag.XAxis
        drag.filterChildren: true
        drag.onActiveChanged: {
            if (swipe.drag.active) {
                glide.stop();
                return;
            }
            // A fifth of a page is enough to turn it.
            const moved = root.position - root.page;
            root.turnTo(root.page + Math.sign(moved) * Math.floor(Math.abs(moved) + 0.8));
            handle.x = 0;
        }

        Row {
            id: row

            x: root.margin - root.position * root.step
            spacing: 22
            // The neighbours recede, so that the page in the middle reads as the one to choose, however much of them
            // shows. Pages may come one a frame, so each is bound as it arrives.
            onChildrenChanged: {
                for (let index = 0; index < children.length; ++index) {
                    const page = children[index];
                    const at = index;
                    page.scale = Qt.binding(() => 1 - 0.08 * root.distanceOf(at));
                    page.opacity = Qt.binding(() => 1 - 0.35 * root.distanceOf(at));
                }
            }
        }

        // A tap on a neighbour turns to it, and never reaches its buttons.
        MouseArea { width: root.margin; height: parent.height; onClicked: root.turnTo(root.page - 1) }
        MouseArea {
            x: parent.width - width
            width: root.margin
            height: parent.height
            onClicked: root.turnTo(root.page + 1)
        }
    }

    IconButton {
        objectName: "previousPageButton"
        x: root.margin - width - 6
        y: 250
        width: 56
        visible: root.page > 0
        color: Theme.orange
        icon: "Icons/back"
        onClicked: root.turnTo(root.page - 1)

        Cue { argument: "sfx_gameplay_swip" }
    }

    IconButton {
        objectName: "nextPageButton"
        x: root.width - root.margin + 6
        y: 250
        width: 56
        visible: root.page < root.count - 1
        color: Theme.orange
        icon: "Icons/next"
        onClicked: root.turnTo(root.page + 1)

        Cue { argument: "sfx_gameplay_swip" }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 10

        Repeater {
            model: root.count

            Rectangle {
                required property int index

                width: index === root.page ? 36 : 18
                height: 18
                radius: 9
                color: index === root.page ? Theme.yellow : Theme.cream
                border.color: Theme.ink
                border.width: Theme.outline
            }
        }
    }
}
