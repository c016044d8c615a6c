/*
 * Holds the sold panel's widgets and takes the sale through Init, as nothing here reads the room.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/auction/room/AuctionRecords.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Tells who bought a lot, for how much, and what they made on it.
class LotFinishedUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* playerName MEMBER playerName)
    Q_PROPERTY(Engine::Label* profit MEMBER profit)
    Q_PROPERTY(Engine::Label* lastBid MEMBER lastBid)
    Q_PROPERTY(Engine::Picture* playerPhoto MEMBER playerPhoto REQUIRED)
    Q_PROPERTY(Engine::Picture* characterImage MEMBER characterImage REQUIRED)

public:
    // The profit may be negative; the photo can arrive after the call has returned.
    void Init(const PlayerData& playerData, int profitValue, int bidValue);

private:
    // The three labels are optional and may be null, unlike the required pictures.
    QPointer<Label> playerName;
    QPointer<Label> profit;
    QPointer<Label> lastBid;
    QPointer<Picture> playerPhoto;
    QPointer<Picture> characterImage;
};

} // namespace Zarvex
