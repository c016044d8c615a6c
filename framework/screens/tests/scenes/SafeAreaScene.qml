import QtQuick
import Lockerfray.Engine
import Lockerfray.Framework

Scene {
    Item {
        objectName: "safe"

        VNSafeArea {}
    }
}
