import QtQuick
import Lockerfray.Engine
import Lockerfray.Shell

// A user of the social network, faint until there is one.
Well {
    id: root

    readonly property FacebookUserUI user: userUi
    readonly property Label label: name
    readonly property Picture picture: photo.picture

    width: 414
    height: 76
    opacity: name.text === "" ? 0.4 : 1

    FacebookUserUI { id: userUi; username: name; userPhoto: photo.picture }
    FramedPhoto { id: photo; x: 8; y: 8; width: 60 }

    Label {
        id: name

        objectName: "username"
        x: 82
        width: root.width - x - 12
        height: root.height
        align: Text.AlignLeft
    }
}
