import QtQuick
import Lockerfray.Engine

// A picture that keeps its proportions. Give it a size: it is rendered for that, so animate `scale` and not the size.
PictureBase {
    id: root

    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    property alias verticalAlignment: image.verticalAlignment

    implicitWidth: 48
    implicitHeight: width

    Item {
        width: root.width * root.fillAmount
        height: root.height
        clip: root.fillAmount < 1 || image.fillMode === Image.PreserveAspectCrop

        Image {
            id: image

            width: root.width
            height: root.height
            source: root.width > 0 && root.height > 0 ? root.source : ""
            sourceSize.width: Math.ceil(width * Display.pixelRatio)
            sourceSize.height: Math.ceil(height * Display.pixelRatio)
            fillMode: Image.PreserveAspectFit
            // Drawing a vector picture can take longer than a frame, so it happens beside the frames.
            asynchronous: root.drawnAside
        }
    }
}
