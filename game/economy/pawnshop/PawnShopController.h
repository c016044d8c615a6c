#pragma once

#include "engine/animation/Timeline.h"
#include "game/core/ads/IAdsService.h"
#include "game/economy/pawnshop/IPawnShopModel.h"

namespace TZarvex::PawnShop {

/// What the pawn shop screen works against: the real shop, or the tutorial's.
/// Its behaviour is the registered service from Awake until it is destroyed, so fetch it anew after every wait.
class IPawnShopController : public Engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual std::shared_ptr<IInventoryModel> InventoryModel() const = 0;
    virtual std::shared_ptr<IPawnShopModel> Model() const = 0;
    /// The lesson's timeline; null outside the tutorial.
    virtual Timeline* PlayableDirector() const { return nullptr; }

    virtual Task<bool> CanShowAd(AdLocation adLocation) = 0;
    /// Opens the matching pop-up, then calls back with whether the hurry was earned. The caller does the hurrying.
    virtual Task<> ShowHurryAd(AdLocation adLocation, std::function<void(bool)> onHurryAdShown) = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace TZarvex::PawnShop

namespace Zarvex {
namespace PawnShop {

/// Joins the pawn shop screen to the player's real sales, and to rewarded videos.
class PawnShopController : public TZarvex::PawnShop::IPawnShopController {
    Q_OBJECT
    QML_ELEMENT

public:
    std::shared_ptr<IInventoryModel> InventoryModel() const override;
    std::shared_ptr<IPawnShopModel> Model() const override;

    Task<bool> CanShowAd(AdLocation adLocation) override;
    Task<> ShowHurryAd(AdLocation adLocation, std::function<void(bool)> onHurryAdShown) override;
};

} // namespace PawnShop
} // namespace Zarvex
