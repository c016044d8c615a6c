/*
 * Declares a passive header that subscribes to nothing and changes only when UpdateResults is
 * called. The labels and pictures belong to the scene.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/auction/screens/common/AuctionWidget.h"

namespace Zarvex {

/// The collect screen's header: whose lot this is, and what it cost.
class LotOwnerCollectUI : public Zarvex::AuctionWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Picture* playerPhoto MEMBER playerPhoto REQUIRED)
    Q_PROPERTY(Engine::Picture* characterImage MEMBER characterImage REQUIRED)
    Q_PROPERTY(Engine::Label* playerName MEMBER playerName REQUIRED)
    Q_PROPERTY(QQmlListProperty<Engine::Label> paidValueList READ paidValueList)

public:
    // Reads the room, so it throws outside an auction.
    void UpdateResults(int lotIndex);

private:
    QPointer<Picture> playerPhoto;
    QPointer<Picture> characterImage;
    QPointer<Label> playerName;
    // A list, since a scene may show the price in several places; with an empty list no price is
    // written.
    SceneList<Label> paidValueList{this};
};

} // namespace Zarvex
