import QtQuick
import Lockerfray.Engine
import Lockerfray.Ads

Column {
    NativeAdObject {
        title: heading
        mediaView: media
        callToActionButton: button
        adChoicesImage: mark
    }

    Label { id: heading; objectName: "title" }
    Picture { id: media }
    Picture { id: mark }
    Button { id: button; objectName: "callToActionButton" }
}
