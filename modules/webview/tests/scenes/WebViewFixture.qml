import Lockerfray.Engine
import Lockerfray.Modules

Scene {
    WebViewPanel {}
}
