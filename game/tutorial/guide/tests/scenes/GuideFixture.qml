import QtQuick
import Lockerfray.Engine
import Lockerfray.Tutorial

// One line that points at a mark, which a test moves about.
Scene {
    Rectangle { objectName: "mark"; width: 160; height: 80; color: "red" }

    GuideOverlay {
        Timeline {
            playOnEnable: true

            GuideLine { duration: 1000; key: "TutorialClaim"; target: "mark"; asks: GuideLine.Tap }
        }
    }
}
