pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Core
import Lockerfray.Economy
import Lockerfray.Engine

Scene {
    id: root

    // From 0 at the list of categories to 1 at a category's page.
    property real page: 0

    z: Layer.screen

    CatalogUI {
        categoryContentGroup: categories
        buttonTemplate: CategoryTile {}
        animator: animator
        categoryUi: category
    }

    CategoryUI {
        id: category

        backButton: back
        animator: animator
        categoryName: name
        starsProgressionBar: stars
        starsProgressionBarAmount: starsAmount
        scrollRect: groups
        groupTemplate: RarityGroup {}
    }

    Animator {
        id: animator

        AnimatorState {
            name: "Categories"
            trigger: "Back"

            NumberAnimation { target: root; property: "page"; to: 0; duration: Theme.normal; easing.type: Easing.OutCubic }
        }
        AnimatorState {
            name: "Page"
            trigger: "Item"

            NumberAnimation { target: root; property: "page"; to: 1; duration: Theme.normal; easing.type: Easing.OutCubic }
        }
    }

    SubScreen { id: screen; tint: Theme.teal; titleKey: "CatalogTitle" }

    ScrollList {
        id: categories

        x: -root.width * root.page
        y: screen.contentTop
        width: root.width
        height: screen.contentBottom - y + Theme.gap
        columns: 2
    }

    Panel {
        x: (root.width - width) / 2 + root.width * (1 - root.page)
        y: screen.contentTop
        width: 520
        height: screen.contentBottom - y

        IconButton {
            id: back

            objectName: "backButton"
            x: 16
            y: 14
            width: 58
            icon: "Icons/back"

            Cue { argument: "sfx_button_back" }
        }

        Label {
            id: name

            objectName: "categoryName"
            anchors.verticalCenter: back.verticalCenter
            x: 86
            width: 220
            align: Text.AlignLeft
            display: true
            size: 34
        }

        Slider {
            id: stars

            anchors.verticalCenter: back.verticalCenter
            x: 340
            width: 162

            Picture { x: -24; y: -8; width: 44; resource: "Icons/star" }
            Heading { id: starsAmount; objectName: "starsProgressionBarAmount"; anchors.fill: parent; size: 20 }
        }

        ScrollList {
            id: groups

            anchors.fill: parent
            anchors.margins: 5
            anchors.topMargin: 80
            anchors.bottomMargin: 12
        }
    }
}
