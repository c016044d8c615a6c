import QtQuick
import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

// The building of one storage unit, in metres. Its door stands on the origin and faces +z.
Node {
    id: root

    // Its place in the row, which decides its number and colour.
    required property int place
    readonly property int number: 101 + place
    // These go from 0 to 1.
    property real doorLift: 0
    property real roofLift: 0
    readonly property real doorWidth: 4.8
    readonly property real doorHeight: 3.9
    readonly property real depth: 5.4
    readonly property color paint: [Paint.orange, Paint.teal, Paint.coral, Paint.blue, Paint.green][(place + 5) % 5]

    component Wall: Box { color: Paint.cream; size: Qt.vector3d(0.4, 4.6, 5.4); y: 2.3; z: -2.7 }
    component Plinth: Box { color: Paint.clay; size: Qt.vector3d(0.4, 0.7, 0.12); y: 0.35; z: 0.06 }
    component Digit: Sheet {
        property int value

        picture: "digits"
        width: 0.36
        height: 0.5
        y: -0.03
        z: 0.03
        columns: 0.1
        image.positionU: value / 10
    }

    Wall { x: -2.6 }
    Wall { x: 2.6 }
    Plinth { x: -2.6 }
    Plinth { x: 2.6 }

    // The inside
    Node {
        visible: root.doorLift > 0

        Sheet { picture: "floor"; width: root.doorWidth; height: root.depth; z: -root.depth / 2; eulerRotation.x: -90 }
        Sheet { picture: "blocks"; tint: "#d9bf9a"; width: root.doorWidth; height: 4.6; columns: 5; rows: 5
                position: Qt.vector3d(0, 2.3, -root.depth) }
        Sheet { picture: "blocks"; tint: "#c4a67f"; width: root.depth; height: 4.6; columns: 5.5; rows: 5
                position: Qt.vector3d(-2.39, 2.3, -root.depth / 2); eulerRotation.y: 90 }
        Sheet { picture: "blocks"; tint: "#efd9b4"; width: root.depth; height: 4.6; columns: 5.5; rows: 5
                position: Qt.vector3d(2.39, 2.3, -root.depth / 2); eulerRotation.y: -90 }
    }

    // The door rolls up behind the lintel.
    Node {
        position: Qt.vector3d(0, root.doorLift * root.doorHeight, -0.15)
        visible: root.roofLift === 0

        Sheet { picture: "slat"; tint: root.paint; width: root.doorWidth; rows: height / 0.3; y: height / 2
                height: Math.max(0.01, (1 - root.doorLift) * root.doorHeight) }
        Box { color: Paint.slate; size: Qt.vector3d(root.doorWidth, 0.16, 0.1); y: 0.02 }
        Box { color: Paint.steel; size: Qt.vector3d(0.8, 0.12, 0.14); y: 1.3; visible: root.doorLift < 0.65 }
    }

    // Roof and lintel
    Node {
        position: Qt.vector3d(0, 4.25 + 9 * root.roofLift, 0)
        eulerRotation.z: 14 * root.roofLift
        visible: root.roofLift < 1

        Box { color: Paint.cream; size: Qt.vector3d(root.doorWidth, 0.7, 0.4); z: -0.2 }
        Box { color: Paint.red; size: Qt.vector3d(5.6, 0.22, root.depth + 0.4); position: Qt.vector3d(0, 0.46, -2.5) }
        Box { color: Paint.navy; size: Qt.vector3d(1, 0.58, 0.04); y: -0.03 }
        Digit { x: -0.17; value: Math.floor(root.number / 10) % 10 }
        Digit { x: 0.17; value: root.number % 10 }
    }
}
