import QtQuick
import Lockerfray.Engine

Scene {
    z: Layer.popup

    Scrim {}
    Spinner { anchors.centerIn: parent }
}
