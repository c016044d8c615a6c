import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Shell

Scene {
    z: Layer.screen

    CitySelectionUI {
        cityPanels: [first.panel, second.panel, third.panel, fourth.panel, fifth.panel, sixth.panel]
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

        CityCard { id: first }
        CityCard { id: second }
        CityCard { id: third }
        CityCard { id: fourth }
        CityCard { id: fifth }
        CityCard { id: sixth }
    }
}
