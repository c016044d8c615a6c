#pragma once

#include "game/shell/cities/CityPanelUI.h"

namespace Zarvex {

/// Builds one card for each city and turns to the latest that the player has unlocked.
class CitySelectionUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cardTemplate MEMBER cardTemplate REQUIRED)
    /// Where the cards go, in order: the carousel's row of pages.
    Q_PROPERTY(QObject* cardsRoot MEMBER cardsRoot REQUIRED)
    /// Places past the last city show what is to come.
    Q_PROPERTY(int cardCount MEMBER cardCount REQUIRED)
    /// A Carousel of the cards.
    Q_PROPERTY(QObject* snap MEMBER snap REQUIRED)

public:
    Task<> Init();
    /// On the first card, when there is a video to show.
    void OfferVideoAd();

private:
    void Start() override { Init(); }

    QQmlComponent* cardTemplate = nullptr;
    SceneObject cardsRoot;
    int cardCount = 0;
    SceneObject snap;
    std::vector<QPointer<CityPanelUI>> cityPanels;
};

} // namespace Zarvex
