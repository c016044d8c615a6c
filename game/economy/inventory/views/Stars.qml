pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Engine

// Three stars, of which the animator's triggers "Old", "Worn" and "New" light one, two or all.
Row {
    id: root

    property real size: 24
    readonly property Animator animator: quality
    readonly property int lit: quality.current === "New" ? 3 : quality.current === "Worn" ? 2 : quality.current === "Old" ? 1 : 0

    Animator {
        id: quality

        AnimatorState { name: "None" }
        AnimatorState { name: "Old"; trigger: "Old" }
        AnimatorState { name: "Worn"; trigger: "Worn" }
        AnimatorState { name: "New"; trigger: "New" }
    }

    Repeater {
        model: 3

        Picture {
            required property int index

            width: root.size
            resource: index < root.lit ? "Icons/star" : "Icons/star_empty"
        }
    }
}
