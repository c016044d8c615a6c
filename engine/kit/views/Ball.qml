import Lockerfray.Engine

Solid {
    source: "#Sphere"
}
