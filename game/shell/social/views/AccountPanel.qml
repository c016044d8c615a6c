import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell

// Who the player is, and the way to tie that to a social account.
Well {
    id: root

    height: 190

    PlayerPanel { playerName: name; playerPhoto: photo.picture }
    FramedPhoto { id: photo; x: 14; y: 14; width: 88 }
    NameLabel { id: name; x: 116; y: 14; width: root.width - x - 14; display: true; size: 30; align: Text.AlignLeft }

    Label {
        x: name.x
        y: 52
        width: name.width
        wrap: true
        size: Theme.smallText
        color: Theme.inkSoft
        align: Text.AlignLeft

        TextLocalize { key: login.interactable ? "SocialHint" : "SocialHintLogged" }
    }

    Button {
        id: login

        objectName: "loginButton"
        x: 14
        y: 114
        width: root.width - 2 * x
        height: 62
        color: Theme.blue
        icon: "Icons/social"

        TextLocalize { id: caption; key: "SocialLogin" }
        FacebookLoginButton { text: caption; shouldDisableButton: false }
        Cue {}
    }
}
