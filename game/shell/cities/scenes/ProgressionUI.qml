import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Shell

Scene {
    z: Layer.screen

    CitySelectionUI {
        cardTemplate: CityCard {}
        cardsRoot: carousel.pageRow
        cardCount: 6
        snap: carousel
    }

    SubScreen {
        id: screen

        tint: Theme.blue
        titleKey: "CitiesTitle"
    }

    Carousel {
        id: carousel

        objectName: "snap"
        y: (screen.contentTop + screen.contentBottom - height) / 2 + 4
        width: parent.width
        height: 640
        pageWidth: 400
    }
}
