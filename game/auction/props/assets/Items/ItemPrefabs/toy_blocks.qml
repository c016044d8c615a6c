import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.86, 1.12, 0.47)

    // Block
    Box { color: Paint.red; size: Qt.vector3d(0.4, 0.4, 0.4); position: Qt.vector3d(-0.23, 0.2, 0) }
    Box { color: Paint.blue; size: Qt.vector3d(0.4, 0.4, 0.4); position: Qt.vector3d(0.23, 0.2, 0.03) }
    Box { color: Paint.yellow; size: Qt.vector3d(0.4, 0.4, 0.4); position: Qt.vector3d(0, 0.6, 0) }
    // Roof
    Cone { color: Paint.green; size: Qt.vector3d(0.46, 0.32, 0.46); position: Qt.vector3d(0, 0.96, 0) }
    // Dot
    Cylinder { color: Paint.cream; size: Qt.vector3d(0.24, 0.02, 0.24); position: Qt.vector3d(-0.23, 0.2, 0.2)
               eulerRotation.x: 90 }
    // Diamond
    Box { color: Paint.cream; size: Qt.vector3d(0.18, 0.18, 0.02); position: Qt.vector3d(0.23, 0.2, 0.23)
          eulerRotation.z: 45 }
    // Cross
    Box { color: Paint.purple; size: Qt.vector3d(0.26, 0.08, 0.02); position: Qt.vector3d(0, 0.6, 0.2) }
    Box { color: Paint.purple; size: Qt.vector3d(0.08, 0.26, 0.02); position: Qt.vector3d(0, 0.6, 0.2) }
}
