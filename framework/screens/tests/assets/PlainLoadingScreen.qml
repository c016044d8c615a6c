import Lockerfray.Engine
import Lockerfray.Framework

Group {
    objectName: "loading"

    LoadingScreenBase {}
}
