import Lockerfray.Engine

Solid {
    source: "#Cube"
}
