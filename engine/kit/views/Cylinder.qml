import Lockerfray.Engine

Solid {
    source: "#Cylinder"
}
