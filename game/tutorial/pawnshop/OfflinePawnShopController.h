#pragma once

#include "game/economy/pawnshop/PawnShopController.h"

namespace Zarvex {

/// A line of the tutorial's inventory as a scene declares it.
class OfflineStock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString itemId MEMBER itemId REQUIRED)
    Q_PROPERTY(int quantity MEMBER quantity)
    Q_PROPERTY(QString state MEMBER state)

public:
    QString itemId;
    int quantity = 1;
    QString state = "WORN";
};

/// Joins the pawn shop screen to a shop without a server or videos, and plays the lesson.
class OfflinePawnShopController : public TZarvex::PawnShop::IPawnShopController {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "inventoryItems")
    Q_PROPERTY(QQmlListProperty<Zarvex::OfflineStock> inventoryItems READ InventoryItems)
    Q_PROPERTY(Engine::Timeline* playableDirector MEMBER playableDirector REQUIRED)

public:
    std::shared_ptr<IInventoryModel> InventoryModel() const override { return inventoryModel; }
    std::shared_ptr<IPawnShopModel> Model() const override { return model; }
    Timeline* PlayableDirector() const override { return playableDirector; }

    Task<bool> CanShowAd(AdLocation) override { return model->HasRunningTimers(); }
    Task<> ShowHurryAd(AdLocation adLocation, std::function<void(bool)> onHurryAdShown) override;

private:
    void Awake() override;
    void Start() override { PlayLesson(); }
    void OnDestroy() override;

    Task<> PlayLesson();
    void PawnShopOnboardingFinished();

    SceneList<OfflineStock> InventoryItems{this};
    QPointer<Timeline> playableDirector;
    std::shared_ptr<IInventoryModel> inventoryModel;
    std::shared_ptr<IPawnShopModel> model;
};

} // namespace Zarvex
