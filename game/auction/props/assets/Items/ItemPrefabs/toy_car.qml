import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.19, 0.64, 0.58)

    // Body
    Box { color: Paint.red; size: Qt.vector3d(0.92, 0.24, 0.48); position: Qt.vector3d(-0.02, 0.26, 0) }
    // Nose
    Cylinder { color: Paint.red; size: Qt.vector3d(0.24, 0.48, 0.24); position: Qt.vector3d(0.44, 0.26, 0)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.red; size: Qt.vector3d(0.24, 0.48, 0.24); position: Qt.vector3d(-0.48, 0.26, 0)
               eulerRotation.x: 90 }
    // Cabin
    Box { color: Paint.sky; size: Qt.vector3d(0.46, 0.22, 0.42); position: Qt.vector3d(-0.08, 0.48, 0) }
    // Roof
    Box { color: Paint.red; size: Qt.vector3d(0.52, 0.06, 0.48); position: Qt.vector3d(-0.08, 0.61, 0) }
    // Pillar
    Box { color: Paint.red; size: Qt.vector3d(0.06, 0.22, 0.44); position: Qt.vector3d(-0.08, 0.48, 0) }
    // Wheel
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.3, 0.56, 0.3); position: Qt.vector3d(0.29, 0.15, 0)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.dark; size: Qt.vector3d(0.3, 0.56, 0.3); position: Qt.vector3d(-0.33, 0.15, 0)
               eulerRotation.x: 90 }
    // Hubcap
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.14, 0.58, 0.14); position: Qt.vector3d(0.29, 0.15, 0)
               eulerRotation.x: 90 }
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.14, 0.58, 0.14); position: Qt.vector3d(-0.33, 0.15, 0)
               eulerRotation.x: 90 }
    // Headlight
    Ball { color: Paint.glow; size: Qt.vector3d(0.1, 0.12, 0.12); position: Qt.vector3d(0.54, 0.29, 0.14) }
    Ball { color: Paint.glow; size: Qt.vector3d(0.1, 0.12, 0.12); position: Qt.vector3d(0.54, 0.29, -0.14) }
}
