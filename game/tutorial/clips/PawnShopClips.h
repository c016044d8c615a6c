#pragma once

#include "engine/animation/TimelineClip.h"
#include "game/core/Zarvex.h"

// These clips hear only what the player does after they have started.

namespace Zarvex::Onboarding {

/// Holds until an item is on sale or, with `allItems`, until nothing is left to sell.
class PlayerSellPlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool allItems MEMBER allItems)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    bool allItems = false;
};

/// Holds until a sale is claimed or, with `claimAll`, until all are claimed together.
class PlayerClaimPlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool claimAll MEMBER claimAll)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    bool claimAll = false;
};

/// Holds until the sales are hurried (`button`) or the confirmation is closed (`popup`), while either can happen.
class PlayerHurryPlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool button MEMBER button)
    Q_PROPERTY(bool popup MEMBER popup)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    bool button = false;
    bool popup = false;
};

/// Pauses for good, and announces the end of the lesson.
class PawnShopOnboardingFinishedPlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;
};

} // namespace Zarvex::Onboarding
