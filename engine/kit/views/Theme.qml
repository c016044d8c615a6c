pragma Singleton
import QtQuick
import Lockerfray.Engine

// The game's one look: a sunny storage yard in bold, rounded shapes.
QtObject {
    readonly property color ink: "#3a2318"
    readonly property color inkSoft: "#85644d"
    readonly property color white: "#ffffff"
    readonly property color cream: "#fff6e0"
    readonly property color sand: "#f6dfae"
    readonly property color wood: "#b9773f"
    readonly property color orange: "#ff8a1f"
    readonly property color yellow: "#ffc93c"
    readonly property color green: "#58b947"
    readonly property color teal: "#1fb5a8"
    readonly property color blue: "#3b9be8"
    readonly property color sky: "#8fd6f7"
    readonly property color red: "#e8503a"
    readonly property color purple: "#a259e6"
    readonly property color grey: "#aaa39a"
    readonly property color scrim: "#b8241510"

    readonly property color common: "#6fa8a3"
    readonly property color rare: blue
    readonly property color epic: purple

    readonly property string displayFont: "League Spartan"
    readonly property string bodyFont: "Quicksand"
    readonly property int smallText: 17
    readonly property int bodyText: 22
    readonly property int headingText: 30
    readonly property int titleText: 42

    readonly property int outline: 3
    readonly property int radius: 20
    readonly property int margin: 20
    readonly property int gap: 14
    // What a notch or a system bar covers at the screen's edges; what lies there keeps clear of it.
    readonly property int safeTop: Math.ceil(Display.safeTop)
    readonly property int safeBottom: Math.ceil(Display.safeBottom)
    // The lobby's bars lie above its sub-screens, which keep clear of them. They reach under the notches.
    readonly property int topBarHeight: 92 + safeTop
    readonly property int bottomBarHeight: 104 + safeBottom

    // Milliseconds.
    readonly property int quick: 90
    readonly property int normal: 260

    function shade(base: color): color {
        return Qt.tint(base, "#55602808");
    }
}
