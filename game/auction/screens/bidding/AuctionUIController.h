#pragma once

#include "game/auction/screens/common/AuctionWidget.h"

namespace Zarvex {

/// Takes the bid screen away when its lot has ended.
class AuctionUIController : public Zarvex::AuctionWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float unloadSceneDelay MEMBER unloadSceneDelay)

private:
    void Awake() override;
    Task<> UnloadUIScene();

    float unloadSceneDelay = 1;
};

} // namespace Zarvex
