import QtQuick
import Lockerfray.Engine

// Takes a rarity's name as its trigger, and tells its colour.
Animator {
    id: root

    readonly property color tint: root.current === "Epic" ? Theme.epic : root.current === "Rare" ? Theme.rare : Theme.common

    AnimatorState { name: "None" }
    AnimatorState { name: "Common"; trigger: "Common" }
    AnimatorState { name: "Rare"; trigger: "Rare" }
    AnimatorState { name: "Epic"; trigger: "Epic" }
}
