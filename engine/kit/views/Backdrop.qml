import QtQuick
import Lockerfray.Engine

// A picture that covers its parent and takes the presses that nothing above it wants.
Picture {
    anchors.fill: parent
    resource: "Art/yard"
    fillMode: Image.PreserveAspectCrop

    Blocker {}
}
