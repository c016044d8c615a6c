import Lockerfray.Engine
import Lockerfray.Auction

ItemProp {
    size: Qt.vector3d(0.97, 0.81, 0.89)

    // Case
    Box { color: Paint.sand; size: Qt.vector3d(0.88, 0.2, 0.56); position: Qt.vector3d(-0.04, 0.11, -0.17) }
    // Monitor
    Box { color: Paint.cream; size: Qt.vector3d(0.68, 0.56, 0.48); position: Qt.vector3d(-0.04, 0.53, -0.19) }
    // Stand
    Box { color: Paint.slate; size: Qt.vector3d(0.3, 0.08, 0.3); position: Qt.vector3d(-0.04, 0.23, -0.19) }
    // Screen
    Box { color: Paint.navy; size: Qt.vector3d(0.54, 0.42, 0.03); position: Qt.vector3d(-0.04, 0.54, 0.05) }
    // Line
    Box { color: Paint.green; size: Qt.vector3d(0.28, 0.05, 0.01); position: Qt.vector3d(-0.11, 0.65, 0.07) }
    Box { color: Paint.green; size: Qt.vector3d(0.16, 0.05, 0.01); position: Qt.vector3d(-0.17, 0.55, 0.07) }
    // Drive
    Box { color: Paint.dark; size: Qt.vector3d(0.26, 0.04, 0.02); position: Qt.vector3d(0.18, 0.14, 0.11) }
    // Keyboard
    Box { color: Paint.cream; size: Qt.vector3d(0.76, 0.07, 0.26); position: Qt.vector3d(-0.08, 0.06, 0.31)
          eulerRotation.x: 10 }
    // Keys
    Box { color: Paint.slate; size: Qt.vector3d(0.66, 0.04, 0.16); position: Qt.vector3d(-0.08, 0.1, 0.31)
          eulerRotation.x: 10 }
    // Mouse
    Ball { color: Paint.cream; size: Qt.vector3d(0.14, 0.11, 0.2); position: Qt.vector3d(0.42, 0.06, 0.31) }
}
