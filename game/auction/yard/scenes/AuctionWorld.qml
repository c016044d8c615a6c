pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Auction

Scene {
    id: root

    // The camera travels in whole world units, so a metre has many of them.
    readonly property real metre: 70
    readonly property real unitWidth: 5.6
    // The padlock of the lot in view has come off.
    property bool isOpen: false

    component Hint: Heading {
        property bool shown: false

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 380
        size: 24
        opacity: shown ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }

        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.margins: -8
            anchors.leftMargin: -20
            anchors.rightMargin: -20
            radius: height / 2
            color: Theme.scrim
        }
    }

    z: Layer.world

    YardSky { drift: rig.x / 8 }

    World {
        environment: SceneEnvironment { backgroundMode: SceneEnvironment.Transparent }

        DirectionalLight { eulerRotation: Qt.vector3d(-42, -18, 0); brightness: 0.85; ambientColor: "#a59d9e" }

        CameraRig { id: rig; metre: root.metre; screenHeight: root.height }

        YardScenery {
            scale: Qt.vector3d(root.metre, root.metre, root.metre)
            unitCount: lots.unitCount
            unitWidth: root.unitWidth
        }

        Node {
            LotController {
                id: lots

                lotWidth: root.unitWidth * root.metre
                lotPrefab: StorageUnit {
                    scale: Qt.vector3d(root.metre, root.metre, root.metre)
                    soldPicture: soldSign.text
                    rattles: rig.inspecting && Math.abs(x - rig.x) < 1
                    onStageChanged: {
                        root.isOpen = stage === "Open";
                        if (stage === "Collect")
                            rig.overhead = true;
                    }
                }
            }
        }
    }

    // Never seen: its text names the picture of the signs.
    Label {
        id: soldSign

        opacity: 0

        TextLocalize { key: "YardSoldPicture" }
    }

    InspectController { id: inspection }

    ButtonBase {
        objectName: "inspectArea"
        anchors.fill: parent
        visible: rig.inspecting
        onPressedChanged: pressed ? zoomIn.invoke() : zoomOut.invoke()
    }
    Call { id: zoomIn; target: inspection; method: "ZoomIn" }
    Call { id: zoomOut; target: inspection; method: "ZoomOut" }

    Hint {
        shown: rig.inspecting && !root.isOpen

        TextLocalize { key: "YardGetReady" }
    }

    Hint {
        id: dragHint

        TextLocalize { key: "YardDragHint" }

        // It is given once.
        SequentialAnimation {
            running: root.isOpen && rig.x === 0
            alwaysRunToEnd: true

            PauseAnimation { duration: 1200 }
            PropertyAction { target: dragHint; property: "shown"; value: true }
            PauseAnimation { duration: 3300 }
            PropertyAction { target: dragHint; property: "shown"; value: false }
        }
    }
}
