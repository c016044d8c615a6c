pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Lockerfray.Engine
import Lockerfray.Auction

// All that stands around the lots, in metres: the ground, the skyline, and the units that are not for sale.
Node {
    id: root

    required property int unitCount
    required property real unitWidth
    // The units that the ground spans, with a margin at both ends.
    readonly property int span: unitCount + 8
    readonly property real middle: (unitCount - 1) / 2 * unitWidth

    Sheet {
        picture: "forecourt"
        width: root.span * root.unitWidth
        height: 2 * root.unitWidth
        columns: root.span
        position: Qt.vector3d(root.middle, 0, height / 2 - 0.02)
        eulerRotation.x: -90
    }

    Sheet {
        picture: "skyline"
        width: root.span * root.unitWidth
        height: 5.5
        columns: width / 22
        position: Qt.vector3d(root.middle, 7, -8)
    }

    Repeater3D {
        model: [-2, -1, root.unitCount, root.unitCount + 1]

        UnitShell {
            required property int modelData

            place: modelData
            x: place * root.unitWidth
        }
    }

    // Between the doors stand traffic cones and oil drums in turn.
    Repeater3D {
        model: root.unitCount + 1

        Node {
            id: corner

            required property int index

            position: Qt.vector3d((index - 0.5) * root.unitWidth, 0, 0.7)

            FloorShadow { under: Qt.vector3d(0.7, 0, 0.7) }
            Node {
                visible: corner.index % 2 === 0

                Box { color: Paint.red; size: Qt.vector3d(0.6, 0.07, 0.6); y: 0.035 }
                Cone { color: Paint.orange; size: Qt.vector3d(0.48, 0.95, 0.48); y: 0.5 }
                Cone { color: Paint.white; size: Qt.vector3d(0.26, 0.46, 0.26); y: 0.76 }
            }
            Node {
                visible: corner.index % 2 === 1

                Cylinder { color: Paint.blue; size: Qt.vector3d(0.7, 1, 0.7); y: 0.5 }
                Cylinder { color: Paint.cream; size: Qt.vector3d(0.73, 0.22, 0.73); y: 0.5 }
            }
        }
    }
}
