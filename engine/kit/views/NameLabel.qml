import QtQuick
import Lockerfray.Engine

// A name that a player chose, on one line. It shrinks a little at most and is then cut short, and marks that its
// letters stack above or below them stay inside its box.
Label {
    minimumSize: Math.round(size * 0.8)
    clip: true
}
