/*
 * Declares a card made up of three labels and three animators, all bound by the scene and filled
 * by one call. The card listens to no signals itself: CollectUI creates it, places it, has it
 * destroyed after a few seconds and hands it the item.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "game/auction/room/AuctionRecords.h"
#include "game/core/Zarvex.h"
#include "game/core/player/ItemData.h"

namespace Zarvex {

/// The card that pops up over a collected item.
class ItemCollectUi : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* itemNameLabel MEMBER itemNameLabel REQUIRED)
    Q_PROPERTY(Engine::Label* itemEstimatedValue MEMBER itemEstimatedValue REQUIRED)
    Q_PROPERTY(Engine::Label* rarityText MEMBER rarityText REQUIRED)
    Q_PROPERTY(Engine::Animator* starsAnimator MEMBER starsAnimator REQUIRED)
    Q_PROPERTY(Engine::Animator* rarityAnimator MEMBER rarityAnimator REQUIRED)
    Q_PROPERTY(Engine::Animator* itemPriceAnimator MEMBER itemPriceAnimator REQUIRED)

public:
    // Takes the item by value, because its id is needed again after the wait for the price.
    Task<> ConfigItem(Auction::ItemData item);

private:
    QPointer<Label> itemNameLabel;
    QPointer<Label> itemEstimatedValue;
    QPointer<Label> rarityText;
    // These three are driven separately, by the item's quality, its rarity and its price style.
    QPointer<Animator> starsAnimator;
    QPointer<Animator> rarityAnimator;
    QPointer<Animator> itemPriceAnimator;
};

} // namespace Zarvex
