import QtQuick
import Lockerfray.Engine

// A button of a testers' tool.
Button {
    width: 230
    height: 58
    size: 18
    color: Theme.teal
}
