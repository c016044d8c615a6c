pragma Singleton
import QtQuick

// The colours that props are painted in.
QtObject {
    readonly property color blue: "#3b9be8"
    readonly property color cardboard: "#dca564"
    readonly property color clay: "#d9733f"
    readonly property color coral: "#f2735a"
    readonly property color cream: "#fff6e0"
    readonly property color dark: "#3d3238"
    readonly property color darkWood: "#7a4526"
    readonly property color glow: "#fff08a"
    readonly property color gold: "#f5b52a"
    readonly property color green: "#58b947"
    readonly property color navy: "#2f4a86"
    readonly property color orange: "#ff8a1f"
    readonly property color pink: "#ff6fae"
    readonly property color purple: "#a259e6"
    readonly property color red: "#e8503a"
    readonly property color sand: "#f6dfae"
    readonly property color sky: "#8fd6f7"
    readonly property color slate: "#5d6b7c"
    readonly property color steel: "#b4c0cc"
    readonly property color teal: "#1fb5a8"
    readonly property color white: "#ffffff"
    readonly property color wood: "#b9773f"
    readonly property color yellow: "#ffd23c"
}
