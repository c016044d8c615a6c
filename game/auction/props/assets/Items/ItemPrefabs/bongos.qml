import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(1.04, 0.49, 0.56)

    // Shell
    Cylinder { color: Paint.orange; size: Qt.vector3d(0.5, 0.44, 0.5); position: Qt.vector3d(-0.24, 0.22, 0) }
    Cylinder { color: Paint.red; size: Qt.vector3d(0.42, 0.38, 0.42); position: Qt.vector3d(0.29, 0.25, 0) }
    // Hoop
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.55, 0.06, 0.55); position: Qt.vector3d(-0.24, 0.42, 0) }
    Cylinder { color: Paint.steel; size: Qt.vector3d(0.47, 0.06, 0.47); position: Qt.vector3d(0.29, 0.42, 0) }
    // Skin
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.49, 0.05, 0.49); position: Qt.vector3d(-0.24, 0.47, 0) }
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.41, 0.05, 0.41); position: Qt.vector3d(0.29, 0.47, 0) }
    // Foot
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.53, 0.06, 0.53); position: Qt.vector3d(-0.24, 0.03, 0) }
    Cylinder { color: Paint.darkWood; size: Qt.vector3d(0.45, 0.07, 0.45); position: Qt.vector3d(0.29, 0.035, 0) }
    // Bridge
    Box { color: Paint.darkWood; size: Qt.vector3d(0.2, 0.14, 0.16); position: Qt.vector3d(0.04, 0.24, 0) }
    // Lug
    Box { color: Paint.steel; size: Qt.vector3d(0.04, 0.34, 0.04); position: Qt.vector3d(-0.24, 0.24, 0.26) }
    Box { color: Paint.steel; size: Qt.vector3d(0.04, 0.34, 0.04); position: Qt.vector3d(0.29, 0.24, 0.22) }
}
