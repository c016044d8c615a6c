#pragma once

#include "engine/animation/Timeline.h"
#include "game/core/onboarding/OnboardingDAO.h"

namespace Zarvex::Onboarding {

/// Plays the lobby's part of the tutorial's stored step, with money and prices from the right source.
class LobbyOnboardingController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Timeline* firstTimeline MEMBER firstTimeline REQUIRED)
    Q_PROPERTY(Engine::Timeline* secondTimeline MEMBER secondTimeline REQUIRED)
    Q_PROPERTY(Engine::Timeline* thirdTimeline MEMBER thirdTimeline REQUIRED)
    /// The path of the price table.
    Q_PROPERTY(QString offlineConfig MEMBER offlineConfig REQUIRED)
    Q_PROPERTY(int firstAuctionCurrency MEMBER FirstAuctionCurrency REQUIRED)
    Q_PROPERTY(int pawnShopSoftCurrency MEMBER PawnShopSoftCurrency REQUIRED)

public:
    /// For whenever the hub is shown. Throws std::out_of_range when the stored step is none of the three.
    void RunLobbyOnboarding();

    /// Each step is done when its timeline is.
    Task<> StartAuctionOnboarding() { return PlayOffline(firstTimeline, FirstAuctionCurrency); }
    Task<> StartPawnShopOnboarding() { return PlayOffline(secondTimeline, PawnShopSoftCurrency); }
    Task<> EndOfOnboarding();

    static void UpdateCurrencyModelOffline(int softCurrency);

private:
    Task<> PlayOffline(Timeline* timeline, int softCurrency);
    Task<> PlayToEnd(Timeline* timeline);

    QPointer<Timeline> firstTimeline;
    QPointer<Timeline> secondTimeline;
    QPointer<Timeline> thirdTimeline;
    QString offlineConfig;
    int FirstAuctionCurrency = 0;
    int PawnShopSoftCurrency = 0;
    OnboardingDAO dao;
};

} // namespace Zarvex::Onboarding
