import QtQuick
import QtQuick3D
import Lockerfray.Engine

// A 3D view that fills its parent at the window's own resolution. One unit is a metre.
View3D {
    width: parent.width * Display.pixelRatio
    height: parent.height * Display.pixelRatio
    scale: 1 / Display.pixelRatio
    transformOrigin: Item.TopLeft
    // Presses go on to the stage, which picks colliders.
    enabled: false
    // Fully transparent items are not rendered, but stay active.
    opacity: Display.has3D ? 1 : 0
}
