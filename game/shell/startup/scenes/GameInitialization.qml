import QtQuick
import Lockerfray.Engine
import Lockerfray.Shell

Scene {
    GameInitialization {}

    Backdrop {}

    Logo {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -190
    }
}
