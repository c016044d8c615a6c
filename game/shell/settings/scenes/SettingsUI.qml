import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell as Shell

Scene {
    id: root

    z: Layer.popup
    opacity: 0

    Shell.SettingsUI {
        nextLanguageButton: next
        previousLanguageButton: previous
        languageSelectedLabel: language
        privacyPolicyTextButton: privacy
        termsOfServiceButton: terms
        musicToggleButton: music
        notificationsToggleButton: notifications
        closeButton: close
        animator: animator
        exitAnimationTime: 0.2
    }

    Animator {
        id: animator

        AnimatorState { name: "Hidden" }
        AnimatorState {
            name: "Shown"
            trigger: "Show"

            NumberAnimation { target: root; property: "opacity"; to: 1; duration: Theme.quick }
        }
        AnimatorState {
            name: "Gone"
            trigger: "Exit"

            NumberAnimation { target: root; property: "opacity"; to: 0; duration: 180 }
            NumberAnimation { target: dialog; property: "scale"; to: 0.8; duration: 180 }
        }
    }

    Scrim {}

    Dialog {
        id: dialog

        width: 490
        spacing: 12

        Ribbon { tint: Theme.blue; TextLocalize { key: "SettingsTitle" } }
        Item { width: 1; height: 6 }

        Shell.SettingRow {
            width: dialog.contentWidth
            icon: "Icons/music"
            captionKey: "SettingsSound"

            Toggle {
                id: music

                objectName: "musicToggleButton"
                x: parent.width - width - 12
                y: 12
                inverted: true

                Cue {}
            }
        }

        Shell.SettingRow {
            width: dialog.contentWidth
            icon: "Icons/clock"
            captionKey: "SettingsNotifications"

            Toggle {
                id: notifications

                objectName: "notificationsToggleButton"
                x: parent.width - width - 12
                y: 12
                inverted: true

                Cue {}
            }
        }

        Shell.SettingRow {
            width: dialog.contentWidth
            icon: "Icons/language"
            captionKey: "SettingsLanguage"

            Row {
                x: parent.width - width - 12
                y: 12
                spacing: 6

                IconButton { id: previous; objectName: "previousLanguageButton"; width: 50; icon: "Icons/back"; Cue {} }

                Label {
                    id: language

                    objectName: "languageSelectedLabel"
                    width: 112
                    height: 50
                    display: true
                    size: 23
                }

                IconButton { id: next; objectName: "nextLanguageButton"; width: 50; icon: "Icons/next"; Cue {} }
            }
        }

        Shell.AccountPanel { width: dialog.contentWidth }

        Row {
            spacing: 10

            Button {
                id: privacy

                objectName: "privacyPolicyTextButton"
                width: 212
                height: 58
                size: 20
                color: Theme.wood

                TextLocalize { key: "SettingsPrivacy" }
                Cue {}
            }

            Button {
                id: terms

                objectName: "termsOfServiceButton"
                width: 212
                height: 58
                size: 20
                color: Theme.wood

                TextLocalize { key: "SettingsTerms" }
                Cue {}
            }
        }
    }

    Shell.DialogCloser { id: close; dialog: dialog }
}
