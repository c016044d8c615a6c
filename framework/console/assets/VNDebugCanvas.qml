pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Engine
import Lockerfray.Framework

// For developers and testers, and therefore in English only.
Group {
    id: root

    property bool isOpen: false

    component Tab: Button {
        required property Item page

        width: (parent.width - 24) / 5
        height: 50
        size: 18
        color: page.visible ? Theme.orange : Theme.blue
    }

    component LevelButton: Button {
        property bool lit: true

        objectName: text.toLowerCase() + "LogLevelBtn"
        width: (parent.width - 24) / 5
        height: 48
        size: 16
        color: lit ? (pressed ? "#cd9e2d" : "#ffe455") : (pressed ? "#646464" : "#a0a0a0")
    }

    component Section: Label {
        width: parent.width
        height: 40
        display: true
        align: Text.AlignLeft
        verticalAlign: Text.AlignBottom
        color: Theme.yellow
    }

    z: 10000

    VNDebugUI {
        id: ui

        debugUiButton: cornerButton
        panels: [logs, filters, buildInfo, adsConfig, adsConfigParsed]
        textContainer: logs
        buildInfoText: buildInfo.label
        adsConfigText: adsConfig.label
        adsConfigParsedText: adsConfigParsed.label
        logLevelButtons: [verbose, info, warning, error, critical]
        togShouldSendToRemote: remote.toggle
        togSrcTypeAll: allSources.toggle
        layout: sources
        toolContainer: tools
        crashButton: crash

        lineTemplate: Component {
            Label {
                width: logs.width - 20
                height: text === "" ? 0 : implicitHeight
                wrap: true
                size: 14
                align: Text.AlignLeft
            }
        }

        toggleTemplate: Component {
            ConsoleSwitch {}
        }

        toolTemplate: Component {
            Button {
                objectName: "tool" + text
                width: 150
                height: 54
                size: 20
                icon: "Icons/wrench"
                color: Theme.teal
                onClicked: root.isOpen = false
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: opacity > 0
        opacity: root.isOpen ? 1 : 0
        color: Theme.ink

        Behavior on opacity {
            NumberAnimation { duration: Theme.quick }
        }

        Blocker {}

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 58
            text: "Debug console"
        }

        Row {
            id: tabs

            x: 10
            y: 62
            width: parent.width - 2 * x
            spacing: 6

            Tab {
                objectName: "showLogs"
                text: "Logs"
                page: logs
                Call { target: ui; method: "OnPressShowLogs" }
            }
            Tab {
                objectName: "configLogs"
                text: "Filters"
                page: filters
                Call { target: ui; method: "OnPressConfigLogs" }
            }
            Tab {
                objectName: "showBuildInfo"
                text: "Build"
                page: buildInfo
                Call { target: ui; method: "OnPressShowBuildInfo" }
            }
            Tab {
                objectName: "showAdsConfig"
                text: "Ads"
                page: adsConfig
                Call { target: ui; method: "OnPressShowAdsConfig" }
            }
            Tab {
                objectName: "showAdsConfigParsed"
                text: "Parsed"
                page: adsConfigParsed
                Call { target: ui; method: "OnPressShowAdsConfigParsed" }
            }
        }

        Well {
            anchors { left: tabs.left; right: tabs.right; top: tabs.bottom; bottom: tools.top }
            anchors.topMargin: 8
            anchors.bottomMargin: 10
            color: Qt.darker(Theme.ink, 1.9)

            ScrollList {
                id: logs

                anchors.fill: parent
                anchors.margins: 8
                spacing: 5
            }

            Item {
                visible: logs.visible

                VNDebugUILogs {}
            }

            Column {
                id: filters

                x: 14
                width: parent.width - 2 * x
                visible: false
                spacing: 12

                Section { text: "Lowest level" }

                Row {
                    width: parent.width
                    spacing: 6

                    LevelButton { id: verbose; text: "Verbose" }
                    LevelButton { id: info; text: "Info" }
                    LevelButton { id: warning; text: "Warning" }
                    LevelButton { id: error; text: "Error" }
                    LevelButton { id: critical; text: "Critical" }
                }

                Section { text: "Sources" }

                Grid {
                    id: sources

                    columns: 2
                    spacing: 12

                    ConsoleSwitch { id: allSources; name: "togSrcTypeAll"; caption: "All" }
                }

                Section { text: "Remote log" }

                ConsoleSwitch {
                    id: remote

                    width: parent.width
                    name: "togShouldSendToRemote"
                    caption: "Send every record to the log intake"
                }
            }

            ConsolePage { id: buildInfo }
            ConsolePage { id: adsConfig; whenEmpty: "No ads configuration has arrived." }
            ConsolePage { id: adsConfigParsed; whenEmpty: "No ads configuration has been parsed." }
        }

        Flow {
            id: tools

            anchors { left: tabs.left; right: tabs.right; bottom: parent.bottom; bottomMargin: 12 }
            spacing: 8

            Button {
                objectName: "clearLogs"
                width: 150
                height: 54
                size: 20
                text: "Clear logs"
                color: Theme.blue
                Call { target: ui; method: "OnPressClearLogs" }
            }

            Button {
                id: crash

                property real fill: 0

                objectName: "crashButton"
                width: 200
                height: 54
                size: 20
                text: "Hold to crash"
                icon: "Icons/warning"
                color: Theme.red

                Rectangle {
                    x: Theme.outline
                    y: Theme.outline + crash.sink
                    width: (crash.width - 2 * x) * crash.fill
                    height: crash.height - y - Theme.outline
                    radius: crash.radius - Theme.outline
                    color: "#80ffffff"
                }
            }
        }
    }

    IconButton {
        id: cornerButton

        property string corner: "TopLeft"

        objectName: "debugUiButton"
        x: corner.endsWith("Left") ? 6 : root.width - width - 6
        y: corner.startsWith("Top") ? 6 : root.height - height - 6
        width: 46
        icon: root.isOpen ? "Icons/close" : "Icons/bug"
        color: root.isOpen ? Theme.red : Theme.purple
        opacity: root.isOpen ? 1 : 0.75
        onClicked: root.isOpen = !root.isOpen
    }
}
