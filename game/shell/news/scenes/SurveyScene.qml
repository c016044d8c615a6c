import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell

Scene {
    z: Layer.popup

    SurveyController { loadingOverlay: loading }

    WebViewPanel {
        titleKey: "SurveyTitle"
        tint: Theme.teal

        Label {
            id: loading

            objectName: "loadingOverlay"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 90

            TextLocalize { key: "SurveyLoading" }
        }
    }
}
