#pragma once

#include "game/shell/cities/CityPanelUI.h"

namespace Zarvex {

/// Fills one card for each city and turns to the latest that the player has unlocked.
class CitySelectionUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Zarvex::CityPanelUI> cityPanels READ cityPanels)
    /// A Carousel of the cards.
    Q_PROPERTY(QObject* snap MEMBER snap REQUIRED)

public:
    Task<> Init();
    /// On the first card, when there is a video to show.
    void OfferVideoAd();

private:
    void Start() override { Init(); }

    SceneList<CityPanelUI> cityPanels{this};
    SceneObject snap;
};

} // namespace Zarvex
