import QtQuick
import Lockerfray.Engine

// A switch of the debug console with its caption.
Item {
    id: root

    property string caption
    property string name: "tog" + caption
    readonly property Toggle toggle: knob

    width: 220
    height: 40

    Toggle {
        id: knob

        objectName: root.name
        width: 70
        height: root.height
    }

    Label {
        x: knob.width + 12
        width: root.width - x
        height: root.height
        text: root.caption
        size: 19
        align: Text.AlignLeft
        color: Theme.cream
    }
}
