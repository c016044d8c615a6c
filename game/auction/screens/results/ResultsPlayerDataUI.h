/*
 * Binds a results line to the scene's widgets, which are required, and to two change colours,
 * which have defaults; one UpdateResults call fills it all.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/auction/screens/common/AuctionWidget.h"

namespace Zarvex {

/// One player's line of the results.
class ResultsPlayerDataUI : public Zarvex::AuctionWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* playerName MEMBER playerName REQUIRED)
    Q_PROPERTY(Engine::Label* playerPosition MEMBER playerPosition REQUIRED)
    Q_PROPERTY(Engine::Label* playerProfit MEMBER playerProfit REQUIRED)
    Q_PROPERTY(Engine::Label* playerTrophyCurrency MEMBER playerTrophyCurrency REQUIRED)
    Q_PROPERTY(Engine::Picture* playerPhoto MEMBER playerPhoto REQUIRED)
    Q_PROPERTY(Engine::Picture* characterImage MEMBER characterImage REQUIRED)
    Q_PROPERTY(QObject* currentPlayerGlow MEMBER currentPlayerGlow REQUIRED)
    Q_PROPERTY(QString playerPositionStringFormat MEMBER playerPositionStringFormat REQUIRED)
    Q_PROPERTY(QColor gainCurrencyColor MEMBER gainCurrencyColor)
    Q_PROPERTY(QColor lossCurrencyColor MEMBER lossCurrencyColor)

public:
    // Needs the required widgets set and the room's results ready, as the position is counted from
    // them.
    void UpdateResults(const Results& results);

private:
    // The text comes ready-made; only the sign of the change decides the colour.
    void ShowChange(Label& label, std::string_view text, int change) const;

    QPointer<Label> playerName;
    QPointer<Label> playerPosition;
    QPointer<Label> playerProfit;
    QPointer<Label> playerTrophyCurrency;
    QPointer<Picture> playerPhoto;
    QPointer<Picture> characterImage;
    SceneObject currentPlayerGlow;
    // Its "{VALUE}" gives way to the position, so "#{VALUE}" shows "#2" for second place.
    QString playerPositionStringFormat;
    // For a change above zero; zero uses neither colour.
    QColor gainCurrencyColor = Qt::green;
    QColor lossCurrencyColor = Qt::red;
};

} // namespace Zarvex
