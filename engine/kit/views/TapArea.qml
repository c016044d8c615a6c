import QtQuick
import Lockerfray.Engine

// A button without a look of its own, for cards and cells; it gives a little under the finger.
ButtonBase {
    id: root

    property real give: pressed ? 0.96 : 1

    transform: Scale {
        origin.x: root.width / 2
        origin.y: root.height / 2
        xScale: root.give
        yScale: root.give
    }

    Behavior on give {
        NumberAnimation { duration: Theme.quick }
    }
}
