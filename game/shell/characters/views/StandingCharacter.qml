import QtQuick
import Lockerfray.Engine
import Lockerfray.Shell

// The selected character from head to foot, breathing. Give it a height.
Item {
    id: root

    // How far it has jumped off the ground.
    property real lift: 0

    width: height * 300 / 520

    Picture {
        id: figure

        objectName: "characterImage"
        y: -root.lift
        width: root.width
        height: root.height
        transformOrigin: Item.Bottom
        onImageChanged: entrance.restart()

        transform: Scale {
            origin.y: root.height

            SequentialAnimation on yScale {
                loops: Animation.Infinite

                NumberAnimation { to: 1.015; duration: 1300; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 1300; easing.type: Easing.InOutSine }
            }
        }

        CharacterImage { characterImage: figure }
    }

    NumberAnimation {
        id: entrance

        target: figure
        property: "scale"
        from: 0.7
        to: 1
        duration: 380
        easing.type: Easing.OutBack
    }
}
