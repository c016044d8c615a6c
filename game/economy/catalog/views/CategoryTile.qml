import QtQuick
import Lockerfray.Core
import Lockerfray.Economy
import Lockerfray.Engine

// A category on the book's first page.
TapArea {
    id: root

    width: 236
    height: 200

    NumberAnimation on scale { from: 0.6; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }

    CategoryButton {
        categoryName: name
        categoryImage: picture
        button: root
        categoryProgressionBar: bar
        progressionBarAmount: amount
    }

    Cue {}
    Panel { anchors.fill: parent }
    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 108 }

    Label {
        id: name

        objectName: "categoryName"
        x: 12
        y: 116
        width: root.width - 24
        display: true
        size: 27
    }

    Slider {
        id: bar

        x: 18
        y: 152
        width: root.width - 36
        height: 28
        color: Theme.green

        Heading { id: amount; objectName: "progressionBarAmount"; anchors.fill: parent; size: 20 }
    }
}
