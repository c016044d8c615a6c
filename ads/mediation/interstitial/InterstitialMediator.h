/*
 * Offers a game interstitials by location and leaves the loading to a preload manager that hands
 * over ads which are ready. Init receives the configuration and the networks that the shows work
 * with. SelectAd yields a network's rank together with a load request id, or nothing, and Show
 * takes that rank and runs as a task.
 */
#pragma once

#include "ads/mediation/criteria/CriteriaFactory.h"
#include "ads/mediation/criteria/IReadOnlyMediatorInfoState.h"
#include "ads/mediation/interstitial/IInterstitialAds.h"
#include "ads/mediation/loading/IPreLoadManager.h"

namespace VNCore::Ads {

/// Shows an interstitial on demand, if one is loaded and the criteria allow it.
class InterstitialMediator final : public IInterstitialMediator, public Owner {
public:
    InterstitialMediator(std::unique_ptr<Mediation::Loading::IPreLoadManager> loadManager,
                         std::shared_ptr<IMediatorInfoState> history,
                         std::shared_ptr<const IInterstitialCriteriaFactory> criteria,
                         std::shared_ptr<IAdsAnalytics> analytics);

    void Init(const AdTypeMediationConfig& config, const NetworkList<IInterstitialNetwork>& adNetworks) override;
    void Shutdown() override;
    // Returned by value, so a caller can change its list without touching the mediator's own.
    NetworkList<IInterstitialNetwork> AdNetworks() const override { return registeredNetworks; }

    void ShowAd(const AdLocation& gameLocation, std::function<void()> whenClosed) override;
    bool HasAvailableAd(const AdLocation& gameLocation) override;
    ShowCriteriaResults IsCriteriaSatisfied(const AdLocation& gameLocation,
                                            const AdLocation& actualLocation) const override;

private:
    /// Reports why, when there is no ad that may be shown.
    std::optional<AvailableAd> SelectAd(const AdImpression& impression);
    // Takes its arguments by value, so the task does not depend on objects of the caller that may
    // be gone before the ad closes.
    Task<> Show(AdImpression impression, RankedNetwork rank, std::function<void()> whenClosed);

    std::shared_ptr<IMediatorInfoState> sharedMediatorInfoState;
    std::shared_ptr<const IInterstitialCriteriaFactory> criteriaFactory;
    std::shared_ptr<IAdsAnalytics> adsAnalytics;
    // Owned by this mediator alone, whereas the history, the criteria factory and the analytics
    // may have other holders.
    std::unique_ptr<Mediation::Loading::IPreLoadManager> preLoadManager;
    CriterionList<IShowAdCriterion> showAdCriteria;
    NetworkList<IInterstitialNetwork> registeredNetworks;
    bool initialized = false;
};

} // namespace VNCore::Ads
