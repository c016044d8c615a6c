import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell

Scene {
    z: Layer.popup

    FacebookLoginPopup {
        id: popup

        loginButton: login
        loginStatus: self.label
        loginUserPhoto: self.picture
        facebookUserUi: [first.user, second.user, third.user]
    }

    Scrim {}

    Dialog {
        id: dialog

        spacing: Theme.gap

        UserRow { id: self }

        Button {
            id: login

            objectName: "loginButton"
            color: Theme.blue
            icon: "Icons/social"

            TextLocalize { key: "SocialLogin" }
        }

        Label { display: true; size: Theme.headingText; TextLocalize { key: "SocialFriends" } }
        UserRow { id: first }
        UserRow { id: second }
        UserRow { id: third }
    }

    DialogCloser {
        dialog: dialog

        Call { target: popup; method: "Close" }
    }
}
