pragma Singleton
import QtQuick

// The values of a scene's z, from the back to the front.
QtObject {
    readonly property int world: -10
    readonly property int base: 0
    readonly property int screen: 10
    readonly property int hud: 20
    readonly property int cover: 30
    readonly property int popup: 40
    readonly property int guide: 50
    readonly property int alert: 60
}
