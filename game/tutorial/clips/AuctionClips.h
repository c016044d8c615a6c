#pragma once

#include "engine/animation/TimelineClip.h"
#include "game/core/Zarvex.h"

// Outside the tutorial's auction the clips that need its room do nothing. Those that drive the room act again when a
// paused timeline resumes inside them, so none may overlap a clip that pauses.

namespace Zarvex::Onboarding {

/// Opens a lot for inspection and, at once, for bids.
class LotStartPlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lotIndex MEMBER lotIndex REQUIRED)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    int lotIndex = 0;
};

/// Sells a lot. The last one also ends the auction.
class LotFinishPlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lotIndex MEMBER lotIndex REQUIRED)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    int lotIndex = 0;
};

/// Makes one of the three rivals bid.
class EnemyBidPlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int enemyIndex MEMBER enemyIndex REQUIRED)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    int enemyIndex = 0;
};

/// Sets the countdown of the lot in play: 0 none, 1 going once, 2 going twice.
class DolePlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int dole MEMBER dole REQUIRED)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    int dole = 0;
};

/// Pauses until the player bids, unless the player leads already.
class PlayerBidPlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;
};

/// Pauses until the collecting of a lot begins.
class WaitLotCollectStartAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;
};

/// Holds until the player collects an item.
class WaitCollectItemAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;
};

} // namespace Zarvex::Onboarding
