#pragma once

#include "engine/animation/Animator.h"
#include "game/auction/room/IAuctionRoom.h"
#include "game/auction/yard/BoxConfigRepository.h"
#include "game/auction/yard/LotBox.h"
#include "game/auction/yard/LotItem.h"

#include <set>

namespace Zarvex {

/// One storage unit: it strews its floor with a lot's items and boxes, and lets the winner collect them.
class StorageDisplay : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// A node at the centre of the floor, scaled to the floor's width and depth.
    Q_PROPERTY(QObject* unitaryRoom MEMBER unitaryRoom REQUIRED)
    Q_PROPERTY(QObject* propGroup MEMBER propGroup REQUIRED)
    Q_PROPERTY(float angleRange MEMBER angleRange)
    Q_PROPERTY(float spacingInMetersX MEMBER spacingInMetersX)
    Q_PROPERTY(float spacingInMetersZ MEMBER spacingInMetersZ)

public:
    static constexpr auto ITEM_PREFAB_BASE_PATH = "Items/ItemPrefabs/";
    static constexpr auto BOX_PREFAB_BASE_PATH = "Items/BoxPrefabs/";

    void Init(std::shared_ptr<IAuctionRoom> auctionRoom);
    /// Builds and lays out the props of a lot.
    void Distribute(int lot);
    /// Nothing is left to tap.
    bool IsEmpty() const { return lotItems.empty() && lotBoxes.empty(); }

    QPointer<Animator> animator;
    /// Taps count only while this is set.
    bool collecting = false;

private:
    SceneObject InstantiateItemPrefab(const Auction::ItemData& item);
    SceneObject InstantiateBoxPrefab(const BoxData& box, int boxIndex);
    void PositionProps(int seed);

    bool TakesTapOn(SceneObject prop) const;
    void OnItemClicked(LotItem* item);
    void OnBoxClicked(LotBox* box);

    SceneObject unitaryRoom;
    SceneObject propGroup;
    float angleRange = 0;
    float spacingInMetersX = 0;
    float spacingInMetersZ = 0;

    std::shared_ptr<IAuctionRoom> room;
    BoxConfigRepository boxConfigRepository;
    int lotIndex = 0;
    std::vector<SceneObject> currentProps;
    /// Those that are still to be tapped.
    std::set<const LotItem*> lotItems;
    std::set<const LotBox*> lotBoxes;
};

} // namespace Zarvex
