import Lockerfray.Engine

// Says whether its notice is up.
Animator {
    readonly property bool shown: current === "Shown"

    AnimatorState { name: "Hidden"; trigger: "Exit" }
    AnimatorState { name: "Shown"; trigger: "Show" }
}
