import QtQuick
import Lockerfray.Engine

Scene {
    Item {
        id: door
        objectName: "door"

        Animator {
            id: animator

            AnimatorState { name: "Closed" }
            AnimatorState {
                name: "Opening"
                trigger: "open"
                from: ["Closed"]
                next: "Open"

                SequentialAnimation {
                    PauseAnimation { duration: 500 }
                    NumberAnimation { target: door; property: "x"; to: 100; duration: 1000 }
                }
                Call { at: 1; target: bell; method: "forceActiveFocus" }
            }
            AnimatorState { name: "Open" }
            AnimatorState { name: "Jammed"; when: animator.values.strain > 2 }
        }
    }

    Item { id: bell; objectName: "bell" }
    Item { id: hint; objectName: "hint" }

    Timeline {
        ActivationClip { start: 0.1; duration: 0.1; target: hint }
        AnimationClip { start: 0; duration: 1; target: bell; property: "y"; to: 100 }
    }
}
