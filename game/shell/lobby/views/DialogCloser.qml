import QtQuick
import Lockerfray.Core
import Lockerfray.Engine

// The close button on the corner of a dialog beside it.
CloseButton {
    required property Item dialog

    objectName: "closeButton"
    x: dialog.x + dialog.width * (1 + dialog.scale) / 2 - width + 14
    y: dialog.y + dialog.height * (1 - dialog.scale) / 2 - 14

    Cue { argument: "sfx_button_back" }
}
