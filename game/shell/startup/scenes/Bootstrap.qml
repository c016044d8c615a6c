pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell

Scene {
    // An item of its own, because it outlives the scene.
    Item {
        objectName: "VNInitialization"

        VNInitialization { splashLoadingScreen: splash }
        AppTracker {}
    }

    Component {
        id: splash

        Group {
            SplashScreen { progressBar: bar }

            Backdrop {}

            Logo {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -190
            }

            Slider {
                id: bar

                objectName: "progressBar"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 110
                width: 380
                height: 36
            }
        }
    }
}
