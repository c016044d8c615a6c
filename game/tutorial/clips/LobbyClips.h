#pragma once

#include "engine/animation/TimelineClip.h"
#include "engine/widgets/Button.h"
#include "game/core/Zarvex.h"

namespace Zarvex {
namespace Onboarding {

/// Holds until the play button is pressed, which then starts the tutorial's auction and nothing else.
class PlayPlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* playButton MEMBER playButton REQUIRED)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    QPointer<Button> playButton;
};

/// Holds until the pawn shop button is pressed, which then opens the lesson and nothing else.
class ClickPawnShopPlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* pawnShopButton MEMBER pawnShopButton REQUIRED)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    QPointer<Button> pawnShopButton;
};

} // namespace Onboarding

/// Holds until the play button is pressed for the city selection.
class GoToAuctionOnlinePlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* playButton MEMBER playButton REQUIRED)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    QPointer<Button> playButton;
};

namespace Onboarding {

/// Makes a button ignore presses from the start of the timeline until it leaves this clip or pauses in it.
class BlockButtonPlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* button MEMBER button)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    QPointer<Button> button;
};

/// Sets one of the tutorial's currencies.
class CurrencyOfflinePlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currencyId MEMBER currencyId)
    Q_PROPERTY(int currencyValue MEMBER currencyValue REQUIRED)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    QString currencyId = "softCurrency";
    int currencyValue = 0;
};

} // namespace Onboarding
} // namespace Zarvex
