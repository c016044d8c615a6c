import Lockerfray.Engine
import Lockerfray.Modules

Scene {
    Group {
        Label {
            BuildInfoUI {}
        }
    }
}
