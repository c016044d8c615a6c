import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell

Scene {
    z: Layer.popup

    NewsPopupController {}
    WebViewPanel { titleKey: "NewsTitle" }
}
