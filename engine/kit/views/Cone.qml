import QtQuick
import Lockerfray.Engine

Solid {
    source: "#Cone"
    // Unlike the other primitives, Qt's cone stands on its origin.
    pivot: Qt.vector3d(0, 50, 0)
}
