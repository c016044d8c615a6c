#pragma once

#include "engine/animation/Timeline.h"
#include "game/economy/chests/GachaApiClient.h"
#include "game/economy/chests/GachaRewardCard.h"

namespace Zarvex::Gacha {

/// Reveals a chest's rewards: one timeline for the first, one for each further reward, and one for all together.
class GachaOpenBoxView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Timeline* beginPlayableDirector MEMBER beginPlayableDirector REQUIRED)
    Q_PROPERTY(Engine::Timeline* middlePlayableDirector MEMBER middlePlayableDirector REQUIRED)
    Q_PROPERTY(Engine::Timeline* endPlayableDirector MEMBER endPlayableDirector REQUIRED)
    Q_PROPERTY(Zarvex::Gacha::GachaRewardCard* rewardCard MEMBER rewardCard REQUIRED)
    Q_PROPERTY(QObject* earningGrid MEMBER earningGrid REQUIRED)
    Q_PROPERTY(QQmlComponent* cardTemplate MEMBER cardTemplate REQUIRED)

public:
    bool WaitingUserInput() const { return waitingUserInput; }

private:
    void Awake() override;

    Task<> OpenBox(GachaOpenBoxSignal signal);
    Task<> PlayThrough(QPointer<Timeline> timeline);
    /// Puts the next reward on the card; false when none is left.
    bool PrepareRewardCard();
    void PrepareFinalCards();
    static void UpdateRewardCard(const GachaApiClient::GachaRewardResponse& reward, GachaRewardCard& card);

    QPointer<Timeline> beginPlayableDirector;
    QPointer<Timeline> middlePlayableDirector;
    QPointer<Timeline> endPlayableDirector;
    QPointer<GachaRewardCard> rewardCard;
    SceneObject earningGrid;
    QPointer<Template> cardTemplate;

    GachaApiClient::GachaChestRewardsResponse rewards;
    std::size_t currentRewardCard = 0;
    bool waitingUserInput = false;
};

/// Holds a reveal's timeline until the player touches the screen or presses a key.
class GachaWaitForClickPlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Zarvex::Gacha::GachaOpenBoxView* gachaOpenBoxView MEMBER gachaOpenBoxView REQUIRED)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

private:
    QPointer<GachaOpenBoxView> gachaOpenBoxView;
};

} // namespace Zarvex::Gacha
