#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/auction/screens/common/AuctionWidget.h"

namespace Zarvex {

/// One bidder's panel: who they are, what they have and bid, and whether they lead.
class PlayerUIController : public Zarvex::AuctionWidget {
    Q_OBJECT
    QML_ELEMENT
    /// With the triggers "IsWinning" and "IsNotWinning".
    Q_PROPERTY(Engine::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(Engine::Picture* playerPhoto MEMBER playerPhoto REQUIRED)
    Q_PROPERTY(Engine::Picture* characterPortrait MEMBER characterPortrait)
    Q_PROPERTY(Engine::Picture* fullCharacterPhoto MEMBER fullCharacterPhoto)
    Q_PROPERTY(Engine::Label* playerNameText MEMBER playerNameText)
    Q_PROPERTY(Engine::Label* money MEMBER money)
    Q_PROPERTY(Engine::Label* lastBidValue MEMBER lastBidValue)
    Q_PROPERTY(Engine::Label* characterNameTxt MEMBER characterNameTxt)
    Q_PROPERTY(Engine::Label* trophies MEMBER trophies)

public:
    void Connect(const PlayerData& playerData, bool isLocalPlayer);
    void UpdatePlayerData(const PlayerData& playerData);
    void UpdateBidOwner(bool leads);

    static std::string GetLastBidText(int lastBid);

private:
    void OnEnable() override;

    Task<> OnBidOwnerChanged(OnChangeBidOwnerSignal signal);
    void OnLotFinished();

    QPointer<Animator> animator;
    QPointer<Picture> playerPhoto;
    QPointer<Picture> characterPortrait;
    QPointer<Picture> fullCharacterPhoto;
    QPointer<Label> playerNameText;
    QPointer<Label> money;
    QPointer<Label> lastBidValue;
    QPointer<Label> characterNameTxt;
    QPointer<Label> trophies;

    /// Empty until the panel is connected.
    std::string playerId;
    bool isBidOwner = false;
    bool isLocal = false;
};

/// Connects the panel of its own object to the local player.
class LocalPlayerController : public Zarvex::AuctionWidget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;
};

/// Connects the panels on and below its object to the other players, in order.
class EnemiesController : public Zarvex::AuctionWidget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;
};

} // namespace Zarvex
