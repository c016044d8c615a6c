import QtQuick
import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Modules

Scene {
    VNI18n { locale: "pt" }

    Label {
        objectName: "greeting"
        text: "hello"

        VNI18nTextTranslator {}
    }

    World {
        Node {
            property string text: "count"

            objectName: "sign"

            VNI18nTextTranslator { textMesh: true }
        }
    }
}
