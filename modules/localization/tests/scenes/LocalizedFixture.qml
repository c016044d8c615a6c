import Lockerfray.Engine
import Lockerfray.Modules

Scene {
    Label {
        objectName: "greeting"

        TextLocalize { key: "Hello" }
    }

    Button {
        objectName: "play"

        TextLocalize { key: "Play" }
    }

    Picture {
        objectName: "flag"

        ImageLocalize { key: "Flag" }
    }
}
